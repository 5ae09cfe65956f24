#include "gui/warRoom/PagedPicker.h"

#include "gui/warRoom/Pageination.h"

PL_DEFINE_CLASS(PagedPicker);

namespace {
constexpr Widget::Point dotsCentre{570, 1114};
constexpr double dotPitch = 54;
} // namespace

void PagedPicker::startPages(int pages)
{
    for (lmGpuAnimatedSpriteNode* dot : std::exchange(dots_, {}))
        dot->release();

    pages = std::max(pages, 1);
    for (int page = 0; page < pages; ++page) {
        auto& dot = looks("symbols", {{"off", "pannel_inventory_pagedot_off"}, {"on", "pannel_inventory_pagedot_on"}});
        const double left = dotsCentre.x - (dot.width() * pages + pages - 1) / 2;
        dots_.push_back(&dot.at(left + dotPitch * page, dotsCentre.y).attach(*root().art));
    }
    turnTo(0);
}

void PagedPicker::onCreate()
{
    arrows_ = &gob<Pageination>("PageArrows");
    arrows_->setupArrowCallbacks([this] { pageLeft(); }, [this] { pageRight(); });
}

void PagedPicker::onShow()
{
    Super::onShow();
    whisper(msg::show);
}

void PagedPicker::onHide()
{
    Super::onHide();
    whisper(msg::hide);
}

void PagedPicker::turnTo(int page)
{
    const int lastPage = static_cast<int>(dots_.size()) - 1;
    currentPage_ = std::max(0, std::min(page, lastPage));
    for (int dot = 0; dot <= lastPage; ++dot)
        dots_[dot]->gotoAndStop(dot == currentPage_ ? plName("on") : "off");

    arrows_->hideArrows();
    if (currentPage_ > 0)
        arrows_->showLeft();
    if (currentPage_ < lastPage)
        arrows_->showRight();

    // Last, since an empty page has the list sorted anew from within.
    displayPage(currentPage_);
}
