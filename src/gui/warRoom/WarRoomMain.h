#pragma once

#include "gui/warRoom/WarRoomWidget.h"

#include <vector>

class CastleSelector;
class SquadSelector;

/// The body of the war room: its panels, the squad pane and the fortress pane, and the column of tabs that switches
/// between the two and filters them. Every tab stands for a state, and shows whether that state is current.
class WarRoomMain : public WarRoomWidget {
    PL_DECLARE_CLASS(WarRoomMain, WarRoomWidget);

public:
    struct TabLayout;

private:
    struct Tab {
        const TabLayout* layout;
        /// The state of the pane that it belongs to.
        plName pane;
        Control control;
        bool enabled;
    };

    void onCreate() override;
    void buildPanels();
    void buildTabs(plName paneState, plName group, std::span<const TabLayout> layouts);
    void refreshTabs();
    void slideTabs(plName paneState, bool out);
    /// A pane's state shows its picker and tabs, and starts on its first tab; leaving it ends the tabs' group too.
    void openPane(plName paneState, plElement& picker, plName firstTab);
    void closePane(plName paneState, plElement& picker, plName tabGroup);

    void interaction(const plInputBinding& binding, const plInputEvent& event) override;
    PL_METHOD(void, onForceLocks)() { $activate("showLocks"); }

    PL_METHOD(void, $units_onEnter)();
    PL_METHOD(void, $units_onExit)();
    PL_METHOD(void, $allUnits_onEnter)() { sortUnits("all"); }
    PL_METHOD(void, $soldier_onEnter)() { sortUnits("soldier"); }
    PL_METHOD(void, $siege_onEnter)() { sortUnits("siege"); }
    PL_METHOD(void, $magic_onEnter)() { sortUnits("magic"); }
    PL_METHOD(void, $research_onEnter)() { sortUnits("research"); }
    PL_METHOD(void, $hideLocks_onEnter)() { sortUnits("locks", false); }
    PL_METHOD(void, $showLocks_onEnter)() { sortUnits("locks", true); }
    void sortUnits(std::string_view filter, bool showLocked = false);

    PL_METHOD(void, $castle_onEnter)();
    PL_METHOD(void, $castle_onExit)();
    PL_METHOD(void, $allCastles_onEnter)() { sortCastles("all"); }
    PL_METHOD(void, $small_onEnter)() { sortCastles("small"); }
    PL_METHOD(void, $medium_onEnter)() { sortCastles("medium"); }
    PL_METHOD(void, $large_onEnter)() { sortCastles("large"); }
    void sortCastles(std::string_view filter);

    CastleSelector* castles_ = nullptr;
    SquadSelector* squads_ = nullptr;
    std::vector<Tab> tabs_;
    /// Over the tab of the pane that is not shown.
    Control castleTouch_;
    Control unitsTouch_;
};
