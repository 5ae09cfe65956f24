/*
 * Both arrows share one callback, which displays the page turner's current page; 0 pages become 1,
 * so page 0 is always there.
 */
#include "gui/warRoom/PagedPicker.h"

#include "gui/PageTurner.h"

PL_DEFINE_CLASS(PagedPicker);

void PagedPicker::startPages(int pages)
{
    pages_->initialize(std::max(pages, 1));
    displayPage(0);
}

int PagedPicker::currentPage() const
{
    return pages_->currentPage();
}

void PagedPicker::onCreate()
{
    const auto turned = [this] { displayPage(currentPage()); };
    pages_ = &create(Pageination);
    pages_->setupArrowCallbacks(turned, turned);
}
