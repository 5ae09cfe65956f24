/*
 * Fills a card with an item before opening it, and gives the cards derived from it a common place
 * and okay button.
 */
#include "gui/modal/NewsCard.h"

PL_DEFINE_CLASS(NewsCard);

namespace {
constexpr Widget::Point centre{0, 568};
constexpr Widget::Point okayCorner{-125, 250};
} // namespace

void NewsCard::setup(std::string_view id)
{
    fill(id);
    open();
}

void NewsCard::hidePop()
{
    disableButtons();
    close();
}

void NewsCard::buildNewsCard(Point exitCorner)
{
    buildCard({.centre = centre, .okay = okayCorner, .exit = exitCorner});
}
