/*
 * Shows the arrows and page dots, and turns the page when an arrow is tapped. A derived class must
 * call `buildArrows` before `initialize` or the first show, because it creates the row that holds
 * the dots. `initialize` rebuilds the dots for `maxPages` and marks `currentPage`.
 */
#include "gui/maproom/PageTurner.h"

#include "gui/maproom/TopOffset.h"

#include <algorithm>

PL_DEFINE_CLASS(PageTurner);

namespace {
constexpr Widget::Point dotsCentre{1024, 980};
constexpr double dotPitch = 54;
} // namespace

void PageTurner::setupArrowCallbacks(Callback left, Callback right)
{
    leftCallback_ = std::move(left);
    rightCallback_ = std::move(right);
}

void PageTurner::initialize()
{
    buildDots();
    markPage(currentPage);
}

void PageTurner::buildArrows(const Layout& layout)
{
    arrowLayer_ = layout.arrowLayer;
    arrows_ = topOffset::apply(pane());
    left_ = button("leftTouch", picture("symbols", "button_inventory_back"), layout.hitSize);
    right_ = button("rightTouch", picture("symbols", "button_inventory_next"), layout.hitSize);
    left_.at(layout.leftArrow).attach(arrows_);
    right_.at(layout.rightArrow).attach(arrows_);

    dotRow_ = &scene().createGpuTransformNode({}).at(dotsCentre.x, dotsCentre.y);
    topOffset::apply(*dotRow_);
}

void PageTurner::buildDots()
{
    // The old dots go first, so `initialize` can be called again with another number of pages.
    for (lmGpuAnimatedSpriteNode* dot : std::exchange(dots_, {}))
        dot->release();

    for (int page = 0; page < maxPages; ++page) {
        auto& dot = looks("symbols", {{"off", "pannel_inventory_pagedot_off"}, {"on", "pannel_inventory_pagedot_on"}});
        // Centres the row for dots that stand one unit apart. With dots 53 wide and 5 pages the
        // width is 54 * 5 - 1 = 269, so the dots start at -134.5 and the last one at 81.5.
        const double rowWidth = (dot.width() + 1) * maxPages - 1;
        dots_.push_back(&dot.setX(dotPitch * page - rowWidth / 2).attach(*dotRow_));
    }
}

void PageTurner::markPage(int page)
{
    // The lower bound is applied last, so that without pages the result is 0 and not -1. With one
    // page or none, both arrows are hidden.
    currentPage = std::max(0, std::min(page, maxPages - 1));
    left_.setVisible(currentPage > 0);
    right_.setVisible(currentPage < maxPages - 1);
    for (int index = 0; lmGpuAnimatedSpriteNode * dot : dots_)
        dot->gotoAndStop(index++ == currentPage ? plName("on") : "off");
}

void PageTurner::onShow()
{
    arrows_.attach(arrowLayer_, layer::hs_input);
    dotRow_->attach(layer::hs_gui);
}

void PageTurner::onHide()
{
    arrows_.detach();
    dotRow_->detach();
}

void PageTurner::interaction(const plInputBinding& binding, const plInputEvent&)
{
    sound().play("map_transition", false, soundLayer::ui);
    const bool back = binding.name() == "leftTouch";
    // Without a callback the page stays as it is, though the sound has already played.
    if (const Callback& turned = back ? leftCallback_ : rightCallback_) {
        markPage(currentPage + (back ? -1 : 1));
        turned();
    }
}
