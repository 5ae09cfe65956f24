#pragma once

#include "gui/warRoom/WarRoomWidget.h"

class PageTurner;

/// What the squad picker and the fortress picker share: cards that come in pages.
class PagedPicker : public WarRoomWidget {
    PL_DECLARE_CLASS(PagedPicker, WarRoomWidget);

protected:
    /// Shows the first of so many pages. There is always at least one.
    void startPages(int pages);
    virtual void displayPage(int page) = 0;
    int currentPage() const;

    void onCreate() override;

private:
    PageTurner* pages_ = nullptr;
};
