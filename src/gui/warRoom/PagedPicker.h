#pragma once

#include "gui/warRoom/WarRoomWidget.h"

#include <vector>

class Pageination;

/// What the squad picker and the fortress picker share: pages of cards, with arrows to turn them and a dot for each.
/// The cards and the info pane are its children, and are shown and hidden with it.
class PagedPicker : public WarRoomWidget {
    PL_DECLARE_CLASS(PagedPicker, WarRoomWidget);

public:
    void pageLeft() { turnTo(currentPage_ - 1); }
    void pageRight() { turnTo(currentPage_ + 1); }

protected:
    /// Shows the first of so many pages. There is always at least one.
    void startPages(int pages);
    virtual void displayPage(int page) = 0;
    int currentPage() const { return currentPage_; }

    void onCreate() override;
    void onShow() override;
    void onHide() override;

private:
    void turnTo(int page);

    Pageination* arrows_ = nullptr;
    std::vector<lmGpuAnimatedSpriteNode*> dots_;
    int currentPage_ = 0;
};
