/*
 * Keeps the current page within range and shows it through the dots and the two arrows.
 * `initialize` rebuilds the dots, whose number then serves as the page count. An arrow press goes
 * through `interaction` to `pageLeft` or `pageRight`, and `turn` marks the new page before it
 * tells the owner. The variant decides places and layers, and whether the map room's offset and
 * sound apply.
 */
#include "gui/PageTurner.h"

#include "gui/maproom/TopOffset.h"

#include <algorithm>

PL_DEFINE_CLASS(PageTurner);

namespace {

constexpr Widget::Point warRoomDotsCentre{570, 1114};
constexpr Widget::Point mapRoomDotsCentre{1024, 980};
constexpr double dotPitch = 54;

} // namespace

const plVariant<PageTurner> Pageination{{.name = "Pageination",
                                         .leftArrow = {12, 710},
                                         .rightArrow = {1016, 710},
                                         .hitSize = {100, 350},
                                         .arrowLayer = layer::gui}};

const plVariant<PageTurner> MapPagination{{.name = "MapPagination",
                                           .leftArrow = {32, 428},
                                           .rightArrow = {1910, 428},
                                           .hitSize = {101, 324},
                                           .arrowLayer = layer::hs_gui_front,
                                           .inMapRoom = true}};

const plVariant<PageTurner> BeastiaryPagination{{.name = "BeastiaryPagination",
                                                 .leftArrow = {28, 424},
                                                 .rightArrow = {1910, 424},
                                                 .hitSize = {100, 350},
                                                 .arrowLayer = layer::hs_gui,
                                                 .inMapRoom = true}};

void PageTurner::setupArrowCallbacks(Callback left, Callback right)
{
    leftCallback_ = std::move(left);
    rightCallback_ = std::move(right);
}

void PageTurner::initialize(int maxPages, int page)
{
    for (lmGpuAnimatedSpriteNode* dot : std::exchange(dots_, {}))
        dot->release();
    for (int index = 0; index < maxPages; ++index) {
        auto& dot = looks("symbols", {{"off", "pannel_inventory_pagedot_off"}, {"on", "pannel_inventory_pagedot_on"}});
        // Centres the row on `dotRow_`, with a gap of 1 px between dots. For three dots 53 px wide
        // it is 54 * 3 - 1 = 161, so they start at -80.5, -26.5 and 27.5.
        const double rowWidth = (dot.width() + 1) * maxPages - 1;
        dots_.push_back(&dot.setX(dotPitch * index - rowWidth / 2).attach(*dotRow_));
    }
    // Comes after the dots are made, since `markPage` limits the page by their number.
    markPage(page);
}

void PageTurner::onCreate()
{
    arrows_ = pane();
    left_ = button("leftTouch", picture("symbols", "button_inventory_back"), variant_.hitSize);
    right_ = button("rightTouch", picture("symbols", "button_inventory_next"), variant_.hitSize);
    left_.at(variant_.leftArrow).attach(arrows_);
    right_.at(variant_.rightArrow).attach(arrows_);

    const Point dotsCentre = variant_.inMapRoom ? mapRoomDotsCentre : warRoomDotsCentre;
    dotRow_ = &scene().createGpuTransformNode({}).at(dotsCentre.x, dotsCentre.y);
    if (variant_.inMapRoom) {
        topOffset::apply(arrows_);
        topOffset::apply(*dotRow_);
    }
}

void PageTurner::onShow()
{
    arrows_.attach(variant_.arrowLayer, variant_.inMapRoom ? layer::hs_input : layer::input);
    dotRow_->attach(variant_.inMapRoom ? layer::hs_gui : layer::gui);
}

void PageTurner::onHide()
{
    arrows_.detach();
    dotRow_->detach();
}

void PageTurner::interaction(const plInputBinding& binding, const plInputEvent&)
{
    if (variant_.inMapRoom)
        sound().play("map_transition", false, soundLayer::ui);
    // Only two buttons are bound, so whatever is not the left one is the right one.
    if (binding.name() == "leftTouch")
        pageLeft();
    else
        pageRight();
}

void PageTurner::turn(int pages, const Callback& turned)
{
    // An empty callback means that this direction is not in use: the page stays as it is.
    if (!turned)
        return;
    // Marked before the call, so that the callback reads the new page from `currentPage`.
    markPage(currentPage_ + pages);
    turned();
}

void PageTurner::markPage(int page)
{
    const int lastPage = static_cast<int>(dots_.size()) - 1;
    // The lower limit is applied last. Without dots `lastPage` is -1, and the page still becomes 0
    // with both arrows hidden. With five dots, a request for page 7 gives 4.
    currentPage_ = std::max(0, std::min(page, lastPage));
    left_.setVisible(currentPage_ > 0);
    right_.setVisible(currentPage_ < lastPage);
    for (int index = 0; index <= lastPage; ++index)
        dots_[index]->gotoAndStop(index == currentPage_ ? plName("on") : "off");
}
