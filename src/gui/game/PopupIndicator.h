#pragma once

#include "gui/game/HUDMessages.h"
#include "gui/modal/NewsCard.h"

/// A tab at the screen's top left that counts news waiting to be read. A tap on it pauses the battle and shows the
/// items on its card, newest first.
class PopupIndicator : public Widget {
    PL_DECLARE_CLASS(PopupIndicator, Widget);

public:
    struct Design;

    void add(std::string_view id);
    void shiftUp();
    void shiftDown();
    /// Takes the lower place at once.
    void placeLow();
    /// Stands slid out in its place at once, whatever it was doing, for the help to point at; it settles again a
    /// while after `lookedAt`.
    void showWhole();
    void lookedAt();

protected:
    void buildTab(const Design& design, NewsCard& card);
    void showNextCard();

private:
    void onShow() override;
    void onHide() override;
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    void openNewestCard();
    void showCount() { count_->setText(std::to_string(ids_.size())); }
    void slideOut();
    void settle();

    double x() const { return tab_.art->x(); }
    double y() const { return tab_.art->y(); }
    void moveToX(double x) { tab_.at(x, y()); }
    void moveToY(double y) { tab_.at(x(), y); }
    void moveToPlace(double y)
    {
        place_ = y;
        moveToY(y);
    }
    void slideToX(double x);
    void shiftToY(double y);

    const Design* design_ = nullptr;
    std::vector<std::string> ids_;
    Control tab_;
    /// The y where it stands or is heading to.
    double place_ = 0;
    lmGpuTextNode* count_ = nullptr;
    plTweenable* motion_ = nullptr;
    NewsCard* card_ = nullptr;
};

/// Announces enemies that are met for the first time.
class beastiaryPopupIndicator : public PopupIndicator {
    PL_DECLARE_CLASS(beastiaryPopupIndicator, PopupIndicator);

private:
    void onCreate() override;
    PL_METHOD(void, onShowNextBeastPop)() { showNextCard(); }
};

/// Announces the tips that a level releases.
class tipPopupIndicator : public PopupIndicator {
    PL_DECLARE_CLASS(tipPopupIndicator, PopupIndicator);

private:
    void onCreate() override;
    PL_METHOD(void, onShowNextTipPop)() { showNextCard(); }
};
