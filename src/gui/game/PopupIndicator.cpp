/*
 * Keeps a stack of unread ids behind a tab that slides in from the left. add pushes an id, updates
 * the count and slides the tab out, and a delayed settle draws it back to rest. A tap pauses the
 * battle and opens the newest id's card; showNextCard then opens the next one, or closes the card
 * and resumes play when none is left. buildTab has to run before the other methods, because it
 * sets the tab, count, card and motion they use.
 */
#include "gui/game/PopupIndicator.h"

#include "gui/modal/BeastPop.h"
#include "gui/modal/TipPop.h"

PL_DEFINE_CLASS(PopupIndicator);
PL_DEFINE_CLASS(beastiaryPopupIndicator);
PL_DEFINE_CLASS(tipPopupIndicator);

struct PopupIndicator::Design {
    std::string_view background;
    std::string_view iconPrefix;
    /// How far below the tab's origin everything lies, and the icon below that.
    double top;
    double iconY;
    /// Where the origin stands to clear the other tab.
    double lowerY;
    /// The part that opens the cards.
    double activateX;
    Size activateSize;
    const plMessage<void()>& closed;
};

namespace {

// The digit keeps the frame "BestiaryCardImageBG" out of the icon's animation.
constexpr PopupIndicator::Design enemyTab{.background = "NewEnemy",
                                          .iconPrefix = "Bestiary0",
                                          .top = 28,
                                          .iconY = 16,
                                          .lowerY = 100,
                                          .activateX = -120,
                                          .activateSize = {253, 105},
                                          .closed = msg::HideBeastiaryPop};
constexpr PopupIndicator::Design tipTab{.background = "NewTip",
                                        .iconPrefix = "Tips0",
                                        .top = 0,
                                        .iconY = 14,
                                        .lowerY = 156,
                                        .activateX = 0,
                                        .activateSize = {133, 105},
                                        .closed = msg::HideTipPop};

// From the tab's origin and the design's top.
constexpr double backgroundX = -130;
constexpr Widget::Size backgroundSize{340, 105};
constexpr double iconX = 60;
constexpr Widget::Rect labelBox{-110, 24, 110, 54};
constexpr Widget::Rect countBox{4, 24, 56, 54};
constexpr Widget::Point exitCorner{120, 14};
// The activate area ends at x 133 in both designs (-120 + 253 and 0 + 133), which leaves 7 units
// before the exit area begins.
constexpr double exitHitX = 140;
constexpr Widget::Size exitSize{70, 76};

constexpr auto lettering = Lettering(36, ink::light);

// Where the origin stands. At rest, the label is off the screen.
constexpr double hiddenX = -300;
constexpr double restingX = 0;
constexpr double slidOutX = 114;
constexpr double upperY = 20;

constexpr double slideSeconds = 1;
constexpr double shiftSeconds = 0.5;
constexpr double settleAfterMs = 2500;

} // namespace

// Keeps pointers to both arguments, so they have to outlive the tab. The designs do, being
// constants at namespace scope.
void PopupIndicator::buildTab(const Design& design, NewsCard& card)
{
    listen();
    design_ = &design;
    card_ = &card;
    tab_ = pane().at(hiddenX, upperY);
    // The tween drives this widget's own x and y accessors, not a node, so that each step moves
    // the tab as a whole.
    motion_ = &tween().add(*this, "motion");

    const Control face = pane().at(0, design.top).attach(tab_);
    picture("Popup", design.background).setX(backgroundX).attach(*face.art);
    picture("Popup", "NewExit").at(exitCorner.x, exitCorner.y).attach(*face.art);
    looks("Popup", {{"loop", design.iconPrefix}}).play("loop").at(iconX, design.iconY).attach(*face.art);
    text("New!", labelBox, lettering).attach(*face.art);
    count_ = &text("0", countBox, lettering.bold()).attach(*face.art);
    // A tap between or beside the two buttons is still a tap on the tab, and must not fire at the field below.
    hitArea(backgroundSize).setX(backgroundX).attach(*face.input);
    button("activate", design.activateSize).at(design.activateX, 0).attach(face);
    button("exit", exitSize).at(exitHitX, exitCorner.y).attach(face);
}

void PopupIndicator::add(std::string_view id)
{
    ids_.emplace_back(id);
    showCount();
    slideOut();
}

void PopupIndicator::shiftUp()
{
    shiftToY(upperY);
}

void PopupIndicator::shiftDown()
{
    shiftToY(design_->lowerY);
}

void PopupIndicator::placeLow()
{
    moveToPlace(design_->lowerY);
}

// Clearing the motion may stop a shift halfway, so the final y comes from place_ and not from
// where the tab stands. An enemy tab halted at 60 on its way from 20 to 100 jumps to 100. Clearing
// the actions drops a pending settle, which would otherwise pull the tab back.
void PopupIndicator::showWhole()
{
    motion_->clear();
    action().clear();
    moveToX(slidOutX);
    moveToY(place_);
}

void PopupIndicator::lookedAt()
{
    action().delayMS(settleAfterMs, &Self::settle);
}

// Puts the tab back in the upper place, so a call to placeLow counts only after this. Ids left
// unread from before bring the tab out again.
void PopupIndicator::onShow()
{
    motion_->clear();
    place_ = upperY;
    tab_.at(hiddenX, upperY).attach(layer::gui_front, layer::input_top);
    if (!ids_.empty())
        slideOut();
}

void PopupIndicator::onHide()
{
    tab_.detach();
}

void PopupIndicator::interaction(const plInputBinding& binding, const plInputEvent&)
{
    // Exit discards the unread ids without opening a card. Any other binding opens one, unless
    // there is nothing to read.
    if (binding.name() == "exit") {
        ids_.clear();
        showCount();
        shout(design_->closed);
    } else if (!ids_.empty()) {
        shout(msg::PopPause);
        openNewestCard();
    }
}

void PopupIndicator::showNextCard()
{
    if (!ids_.empty()) {
        openNewestCard();
        return;
    }
    card_->hidePop();
    shout(design_->closed);
    shout(msg::PopResume);
}

// With A, B and C added in that order, C opens while the count reads 3, then B with 2 and A with
// 1. The id is handed over before pop_back, which destroys the string.
void PopupIndicator::openNewestCard()
{
    // The item on the card still counts.
    showCount();
    card_->setup(ids_.back());
    ids_.pop_back();
}

void PopupIndicator::slideOut()
{
    slideToX(slidOutX);
    // Drops the settle of an earlier slide, so a new item restarts the wait. The 2.5 seconds run
    // from the start of the slide, which takes 1, so the tab stands still for about 1.5.
    action().clear();
    action().delayMS(settleAfterMs, &Self::settle);
}

void PopupIndicator::settle()
{
    slideToX(restingX);
}

// Slides and shifts use separate properties, and the setter for one axis reads the other afresh,
// so both can run at once.
void PopupIndicator::slideToX(double x)
{
    motion_->prop(plProperty::of<&Self::x, &Self::moveToX>("x"), this->x(), x, slideSeconds);
}

void PopupIndicator::shiftToY(double y)
{
    place_ = y;
    motion_->prop(plProperty::of<&Self::y, &Self::moveToY>("y"), this->y(), y, shiftSeconds);
}

void beastiaryPopupIndicator::onCreate()
{
    buildTab(enemyTab, create<BeastPop>());
}

void tipPopupIndicator::onCreate()
{
    buildTab(tipTab, create<TipPop>());
}
