/*
 * Runs the war room's two panes as named states, "units" and "castle", with a further state for
 * each tab. A tap only activates a state; the state's enter handler calls enterTab, which redraws
 * the tabs and hands the row's filter to the pane's picker. The static columns describe the tabs,
 * and tabs_ joins their rows to the controls built from them. Groups, tabs and pickers all have to
 * exist before the first activation, so onCreate leaves that to the end.
 */
#include "gui/warRoom/WarRoomMain.h"

#include "gui/warRoom/CastleSelector.h"
#include "gui/warRoom/LevelDescription.h"
#include "gui/warRoom/SquadSelector.h"
#include "gui/warRoom/SquadsBar.h"

#include <algorithm>

PL_DEFINE_CLASS(WarRoomMain);

namespace {

using TabRow = WarRoomMain::TabRow;

// The size is a template parameter because hasWares is a plain function pointer, which leaves no
// room for an argument or a capture.
template <char size>
bool anyCastleOfSize()
{
    return std::ranges::any_of(CastleData::all(), [](const CastleData& castle) {
        return castle.size() == std::string{size} && isPresent(castle);
    });
}

bool anyResearchSquad()
{
    return std::ranges::any_of(
        SquadData::all(), [](const SquadData& squad) { return squad.category() == "research" && isPresent(squad); });
}

/// A pane's tabs slide out together by this much. At rest the filters are hidden behind the panel, and only the first
/// tab shows, which is both the pane's own and its filter for everything.
constexpr double tabSlide = 110;
constexpr double tabSlideSeconds = 0.25;
/// The filter tabs' frames reach this far above and to the left of where they take taps.
constexpr Point tabRim{1, 2};

/// The tabs hang from the wood beside the info pane, the fortresses' above the squads', and end high enough that the
/// level's drawer, open on a 4:3 window, sets its tab down below them.
constexpr TabRow castleColumn[] = {
    {.state = "allCastles",
     .binding = "allCastles",
     .frames = "tab_castle_all",
     .hitArea = {1270, 470, 120, 182},
     .filter = "all"},
    {.state = "small",
     .binding = "smallTouch",
     .frames = "tab_castle_small",
     .hitArea = {1161, 473, 97, 56},
     .filter = "small"},
    {.state = "medium",
     .binding = "mediumTouch",
     .frames = "tab_castle_medium",
     .hitArea = {1161, 533, 97, 56},
     .filter = "medium",
     .hasWares = anyCastleOfSize<'m'>},
    {.state = "large",
     .binding = "largeTouch",
     .frames = "tab_castle_large",
     .hitArea = {1161, 593, 100, 57},
     .filter = "large",
     .hasWares = anyCastleOfSize<'l'>},
};

// The lock row is the one toggle. Its two states form the group "locks", apart from the filters'
// group, so it can be on together with any filter.
constexpr TabRow squadColumn[] = {
    {.state = "allUnits",
     .binding = "allUnits",
     .frames = "tab_squad_all",
     .hitArea = {1270, 670, 110, 332},
     .filter = "all"},
    {.state = "soldier",
     .binding = "soldierTouch",
     .frames = "tab_squad_soldier",
     .hitArea = {1161, 673, 109, 61},
     .filter = "soldier"},
    {.state = "siege",
     .binding = "siegeTouch",
     .frames = "tab_squad_siege",
     .hitArea = {1161, 739, 109, 61},
     .filter = "siege"},
    {.state = "magic",
     .binding = "magicTouch",
     .frames = "tab_squad_magic",
     .hitArea = {1161, 805, 109, 61},
     .filter = "magic"},
    {.state = "research",
     .binding = "researchTouch",
     .frames = "tab_squad_research",
     .hitArea = {1161, 871, 109, 61},
     .filter = "research",
     .hasWares = anyResearchSquad},
    {.state = "showLocks",
     .binding = "lockTouch",
     .frames = "tab_squad_lock",
     .hitArea = {1161, 937, 99, 61},
     .filter = "locks",
     .offState = "hideLocks",
     .toggleGroup = "locks"},
};

// The comparisons are strict, so tabs may touch: the soldier tab ends at 1161 + 109 = 1270, just
// where the pane's own tab begins, and that is no overlap.
bool overlap(const Rect& a, const Rect& b)
{
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

} // namespace

void WarRoomMain::onCreate()
{
    listen();
    $group("units", "over");
    $group("castle", "over");
    buildTabs("castle", "subCastles", castleColumn, &WarRoomMain::listCastles);
    buildTabs("units", "subUnits", squadColumn, &WarRoomMain::listSquads);
    // After the tabs, so that the info pane hides the fortresses' filters where they wait beside it.
    buildPanels();

    // The pane that is not shown has its tabs slid in, so its switch is shifted by the same
    // amount: a tab at 1270 is tapped at 1270 - 110 = 1160.
    const auto paneSwitch = [this](plName name, Rect tab) {
        return button(name, {tab.width, tab.height}).at(tab.x - tabSlide, tab.y).attach(root());
    };
    castleTouch_ = paneSwitch("castleTouch", castleColumn[0].hitArea);
    unitsTouch_ = paneSwitch("unitsTouch", squadColumn[0].hitArea);
    // Before there are children, of which only one picker at a time is to be shown.
    show();

    // Entering or leaving a pane dereferences its picker, so both are made before "units" is
    // activated below.
    castles_ = &gob<CastleSelector>("CastlesInterface");
    squads_ = &gob<SquadSelector>("UnitsInterface");
    gob<SquadsBar>("UnitBar").show();
    gob<LevelDescription>("levelDescription").show();
    $activate("units");
    // Opening a pane activates only its first tab, so the toggles are put into their off state
    // here.
    for (const Tab& tab : tabs_)
        if (tab.row->isToggle())
            $activate(tab.row->offState);
}

void WarRoomMain::buildPanels()
{
    picture(panelsAtlas, "pannel_info").attach(layer::gui_farback);
    picture(panelsAtlas, "pannel_inventory_leather").at(0, 556).attach(layer::gui_back);
    auto& post = picture(panelsAtlas, "pannel_inventory_wood").at(1116, 0).attach(layer::gui_back);
    picture(panelsAtlas, "pannel_info_wood").at(0, 540).attach(layer::gui_back);
    rail(Edge::top, 0, post.x() + post.width(), 0, 0).attach(layer::gui_back);
}

std::span<const TabRow> WarRoomMain::castleTabs()
{
    return castleColumn;
}

std::span<const TabRow> WarRoomMain::squadTabs()
{
    return squadColumn;
}

// The pane's own tab is told by its address, so row has to be an element of column and not a copy.
// The small fortress tab, with its hit area at {1161, 473}, gets its art at {1160, 471}.
Point WarRoomMain::tabArt(std::span<const TabRow> column, const TabRow& row)
{
    const Point corner{row.hitArea.x, row.hitArea.y};
    if (!column.empty() && &row == &column.front())
        return corner;
    return {corner.x - tabRim.x, corner.y - tabRim.y};
}

namespace {

/// Whether two tabs of one column would answer to the same state or binding.
bool shareAStateOrBinding(const WarRoomMain::TabRow& row, const WarRoomMain::TabRow& other)
{
    // A toggle answers to two states, so its off state is compared with the other tab's state as
    // well.
    return other.state == row.state || other.binding == row.binding ||
           (row.isToggle() && other.state == row.offState) || (other.isToggle() && row.state == other.offState);
}

/// Tells of each later tab of the column that answers to the same state or binding as `row`, or takes its taps.
template <class Fault>
void clashesWithLaterTabs(std::span<const WarRoomMain::TabRow> column, const WarRoomMain::TabRow& row, Fault& fault)
{
    for (const WarRoomMain::TabRow& other : column) {
        // Skips the row itself and those before it by address, so that a clashing pair is told of
        // once.
        if (&other <= &row)
            continue;
        if (shareAStateOrBinding(row, other))
            fault(row, "it shares a state or binding with " + std::string(other.state.text()));
        if (overlap(row.hitArea, other.hitArea))
            fault(row, "its hit area overlaps that of " + std::string(other.state.text()));
    }
}

} // namespace

std::vector<std::string> WarRoomMain::tabFaults(std::span<const TabRow> column, bool (*knownFilter)(std::string_view))
{
    std::vector<std::string> faults;
    const auto fault = [&faults](const TabRow& row, std::string_view what) {
        faults.push_back(std::string(row.state.text()) + ": " + std::string(what));
    };
    // Returns at once, because front() below needs at least one tab.
    if (column.empty())
        return {"a column without tabs has no pane tab"};
    // openPane activates the first tab without asking whether it is enabled, and expects it to
    // list something.
    if (column.front().isToggle() || column.front().hasWares)
        fault(column.front(), "the pane's own tab has to be an always enabled filter");

    for (const TabRow& row : column) {
        if (row.state.empty() || row.binding.empty() || row.frames.empty())
            fault(row, "it needs a state, a binding and frames");
        if (!knownFilter(row.filter))
            fault(row, "its picker knows no filter \"" + std::string(row.filter) + "\"");
        if (row.hitArea.width <= 0 || row.hitArea.height <= 0)
            fault(row, "its hit area is empty");
        // isToggle looks at the off state alone, so a group without one would be silently ignored
        // when the tabs are built.
        if (row.offState.empty() != row.toggleGroup.empty() || (row.isToggle() && row.offState == row.state))
            fault(row, "a toggle needs an off state of its own and a group");
        clashesWithLaterTabs(column, row, fault);
    }
    return faults;
}

void WarRoomMain::buildTabs(plName paneState, plName group, std::span<const TabRow> column, List list)
{
    auto& columnNode = scene().createGpuTransformNode(paneState).setX(-tabSlide).attach(layer::gui_farback);
    // The column's tween goes by the pane state's name, under which slideTabs finds it again.
    tween().add(columnNode, paneState);

    for (const TabRow& row : column) {
        if (row.isToggle()) {
            $group(row.offState, row.toggleGroup);
            $group(row.state, row.toggleGroup);
        } else {
            $group(row.state, group);
        }

        // Asked once, when the tab is built; the answer is kept in tabs_ for interaction.
        const bool enabled = !row.hasWares || row.hasWares();
        const std::string frames(row.frames);
        auto& art = looks(piecesAtlas, {{"up", frames + (enabled ? "_up" : "_up_dis")}, {"over", frames + "_over"}});
        const Point place = tabArt(column, row);
        art.at(place.x, place.y).attach(columnNode);

        const Rect& hit = row.hitArea;
        // The hit area hangs on the root and not on the sliding column, so it already stands where
        // the art will be once slid out.
        Control control = button(row.binding, {hit.width, hit.height}).at(hit.x, hit.y).attach(root());
        control.art = art;
        // Only the row's address is kept, so the column has to outlive this object, as the static
        // tables do.
        tabs_.push_back({&row, paneState, control, enabled, list});
    }
}

void WarRoomMain::refreshTabs()
{
    for (const Tab& tab : tabs_) {
        const bool on = static_cast<bool>($(tab.row->state));
        tab.control.art->as<lmGpuAnimatedSpriteNode>()->gotoAndStop(on ? plName("over") : "up");
        // A disabled tab keeps its hit area too; interaction drops the tap.
        tab.control.input->setVisible($(tab.pane) && (!on || tab.row->isToggle()));
    }
    castleTouch_.setVisible(!$("castle"));
    unitsTouch_.setVisible(!$("units"));
}

void WarRoomMain::slideTabs(plName paneState, bool out)
{
    // Starts from where the column is now, so switching panes in the middle of a slide turns it
    // round without a jump.
    tween().get(paneState)->x(scene().get(paneState)->x(), out ? 0 : -tabSlide, tabSlideSeconds);
}

void WarRoomMain::interaction(const plInputBinding& binding, const plInputEvent&)
{
    const plName name = binding.name();
    // The switches open a pane; any other binding is looked up among the tabs. A tap on the lock
    // tab enters "hideLocks" while "showLocks" is current, and "showLocks" otherwise.
    if (name == "castleTouch")
        $activate("castle");
    else if (name == "unitsTouch")
        $activate("units");
    else
        for (const Tab& tab : tabs_)
            if (tab.row->binding == name && tab.enabled)
                $activate(tab.row->isToggle() && $(tab.row->state) ? tab.row->offState : tab.row->state);
}

// The tab comes last, since entering it has the picker list its wares.
void WarRoomMain::openPane(plName paneState, plElement& picker, plName firstTab)
{
    globals().set(key::warroomPane, paneState);
    picker.show();
    slideTabs(paneState, true);
    $activate(firstTab);
}

void WarRoomMain::closePane(plName paneState, plElement& picker, plName tabGroup)
{
    picker.hide();
    slideTabs(paneState, false);
    // With no filter left current, reopening the pane enters its first tab afresh.
    $deactivate(tabGroup);
}

void WarRoomMain::$units_onEnter()
{
    openPane("units", *squads_, "allUnits");
}

void WarRoomMain::$units_onExit()
{
    closePane("units", *squads_, "subUnits");
}

void WarRoomMain::$castle_onEnter()
{
    openPane("castle", *castles_, "allCastles");
}

void WarRoomMain::$castle_onExit()
{
    closePane("castle", *castles_, "subCastles");
}

void WarRoomMain::enterTab(plName state)
{
    // Comes before the search, so the tabs are redrawn whichever state was entered.
    refreshTabs();
    for (const Tab& tab : tabs_) {
        // A toggle's row matches both of its states: "showLocks" gives on as true, "hideLocks" as
        // false. tabFaults reports states shared within a column, so the first match is enough.
        const bool on = tab.row->state == state;
        if (!on && !(tab.row->isToggle() && tab.row->offState == state))
            continue;
        (this->*tab.list)(*tab.row, on);
        return;
    }
}

void WarRoomMain::listSquads(const TabRow& row, bool on)
{
    // A filter passes false here although its state was entered; only a toggle's on state gives
    // true.
    squads_->SortUnits(row.filter, row.isToggle() && on);
}

void WarRoomMain::listCastles(const TabRow& row, bool)
{
    // No fortress tab is a toggle, so whether it is on makes no difference.
    castles_->SortCastles(row.filter);
}
