#pragma once

#include "gui/warRoom/PagedPicker.h"

#include <array>
#include <vector>

class SquadInfoPane;
class WarRoomUnitNode;

/// Lists the squads as cards, those that the player owns first. Its info pane describes the selected one.
class SquadSelector : public PagedPicker {
    PL_DECLARE_CLASS(SquadSelector, PagedPicker);

public:
    /// The filter is "all" or a category. "locks" keeps the filter and says whether locked squads are listed too.
    void SortUnits(std::string_view filter, bool showLocked = false);
    static bool knowsFilter(std::string_view filter);

private:
    struct SquadEntry {
        int id;
        std::string_view type;
        bool unlocked;
        bool purchased = false;
        bool favourite = false;
    };

    static constexpr int cardsPerPage = 15;

    void onCreate() override;
    void onShow() override;
    void displayPage(int page) override;

    lmGpuTextNode* title_ = nullptr;
    std::array<WarRoomUnitNode*, cardsPerPage> cards_{};
    SquadInfoPane* info_ = nullptr;

    std::vector<SquadEntry> units_;
    std::vector<SquadEntry> sorted_;
    std::string filter_ = "all";
    bool showLocked_ = false;
};
