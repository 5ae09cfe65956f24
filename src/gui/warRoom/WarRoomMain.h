#pragma once

#include "gui/warRoom/WarRoomWidget.h"

#include <span>
#include <string>
#include <vector>

class CastleSelector;
class SquadSelector;

/// The body of the war room: its panels, the squad pane and the fortress pane, and the column of tabs that switches
/// between the two and filters them. Every tab stands for a state, and shows whether that state is current.
class WarRoomMain : public WarRoomWidget {
    PL_DECLARE_CLASS(WarRoomMain, WarRoomWidget);

public:
    /// One tab of the column: the state a tap on it enters, what the picker then lists, and where it takes taps. The
    /// first tab of a column is its pane's own, which is also the filter for everything.
    struct TabRow {
        plName state;
        plName binding;
        /// Its frames' names go on with "_up", "_over" and, if it can be disabled, "_up_dis".
        std::string_view frames;
        /// Where it takes taps while its pane is shown.
        Rect hitArea;
        /// What the picker lists once its state is entered.
        std::string_view filter;
        /// A toggle stays tappable while on, and a tap then enters this state; both states make up its own group. A
        /// filter has none: it is one of its column's group, and takes no tap while on.
        plName offState = {};
        plName toggleGroup = {};
        /// Whether there is anything for it to list. A tab without one is always enabled.
        bool (*hasWares)() = nullptr;

        bool isToggle() const { return !offState.empty(); }
    };

    static std::span<const TabRow> castleTabs();
    static std::span<const TabRow> squadTabs();
    /// Where a tab's art stands while its pane is shown: the pane's own tab right on its hit area, the others with a
    /// rim above and to the left that takes no taps.
    static Point tabArt(std::span<const TabRow> column, const TabRow& row);
    /// What is wrong with a column, one line for each fault; empty if nothing is.
    static std::vector<std::string> tabFaults(std::span<const TabRow> column, bool (*knownFilter)(std::string_view));

private:
    /// Has a pane's picker list what a tab filters; on says whether the tab's own state was entered.
    using List = void (WarRoomMain::*)(const TabRow& row, bool on);
    struct Tab {
        const TabRow* row;
        /// The state of the pane that it belongs to.
        plName pane;
        Control control;
        bool enabled;
        List list;
    };

    void onCreate() override;
    void buildPanels();
    void buildTabs(plName paneState, plName group, std::span<const TabRow> column, List list);
    void listSquads(const TabRow& row, bool on);
    void listCastles(const TabRow& row, bool on);
    void refreshTabs();
    void slideTabs(plName paneState, bool out);
    /// A pane's state shows its picker and tabs, and starts on its first tab; leaving it ends the tabs' group too.
    void openPane(plName paneState, plElement& picker, plName firstTab);
    void closePane(plName paneState, plElement& picker, plName tabGroup);

    void interaction(const plInputBinding& binding, const plInputEvent& event) override;
    PL_METHOD(void, onForceLocks)() { $activate("showLocks"); }

    PL_METHOD(void, $units_onEnter)();
    PL_METHOD(void, $units_onExit)();
    PL_METHOD(void, $allUnits_onEnter)() { enterTab("allUnits"); }
    PL_METHOD(void, $soldier_onEnter)() { enterTab("soldier"); }
    PL_METHOD(void, $siege_onEnter)() { enterTab("siege"); }
    PL_METHOD(void, $magic_onEnter)() { enterTab("magic"); }
    PL_METHOD(void, $research_onEnter)() { enterTab("research"); }
    PL_METHOD(void, $hideLocks_onEnter)() { enterTab("hideLocks"); }
    PL_METHOD(void, $showLocks_onEnter)() { enterTab("showLocks"); }

    PL_METHOD(void, $castle_onEnter)();
    PL_METHOD(void, $castle_onExit)();
    PL_METHOD(void, $allCastles_onEnter)() { enterTab("allCastles"); }
    PL_METHOD(void, $small_onEnter)() { enterTab("small"); }
    PL_METHOD(void, $medium_onEnter)() { enterTab("medium"); }
    PL_METHOD(void, $large_onEnter)() { enterTab("large"); }
    /// Shows the tabs as they now are and has the picker of the entered tab's pane list what the tab filters.
    void enterTab(plName state);

    CastleSelector* castles_ = nullptr;
    SquadSelector* squads_ = nullptr;
    std::vector<Tab> tabs_;
    /// Over the tab of the pane that is not shown.
    Control castleTouch_;
    Control unitsTouch_;
};
