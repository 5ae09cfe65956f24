#include "gui/warRoom/WarRoomMain.h"

#include "gui/warRoom/CastleSelector.h"
#include "gui/warRoom/LevelDescription.h"
#include "gui/warRoom/SquadSelector.h"
#include "gui/warRoom/SquadsBar.h"

#include <algorithm>

PL_DEFINE_CLASS(WarRoomMain);

struct WarRoomMain::TabLayout {
    plName state;
    plName binding;
    /// Its frames' names go on with "_up", "_over" and, if it can be disabled, "_up_dis".
    std::string_view frames;
    /// Where it stands while its pane is shown.
    Point art;
    Rect hitArea;
    /// Whether there is anything for it to list. A tab without one is always enabled.
    bool (*hasWares)() = nullptr;
};

namespace {

using TabLayout = WarRoomMain::TabLayout;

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

constexpr TabLayout castleTabs[] = {
    {"allCastles", "allCastles", "tab_castle_all", {1270, 590}, {1270, 590, 120, 182}},
    {"small", "smallTouch", "tab_castle_small", {1160, 591}, {1161, 593, 97, 56}},
    {"medium", "mediumTouch", "tab_castle_medium", {1160, 651}, {1161, 653, 97, 56}, anyCastleOfSize<'m'>},
    {"large", "largeTouch", "tab_castle_large", {1160, 711}, {1161, 713, 100, 57}, anyCastleOfSize<'l'>},
};

constexpr TabLayout squadTabs[] = {
    {"allUnits", "allUnits", "tab_squad_all", {1270, 790}, {1270, 790, 110, 332}},
    {"soldier", "soldierTouch", "tab_squad_soldier", {1160, 791}, {1161, 793, 109, 61}},
    {"siege", "siegeTouch", "tab_squad_siege", {1160, 857}, {1161, 859, 109, 61}},
    {"magic", "magicTouch", "tab_squad_magic", {1160, 923}, {1161, 925, 109, 61}},
    {"research", "researchTouch", "tab_squad_research", {1160, 989}, {1161, 991, 109, 61}, anyResearchSquad},
    {"showLocks", "lockTouch", "tab_squad_lock", {1160, 1055}, {1161, 1057, 99, 61}},
};

} // namespace

void WarRoomMain::onCreate()
{
    listen();
    buildPanels();

    $group("units", "over");
    $group("castle", "over");
    $group("hideLocks", "locks");
    $group("showLocks", "locks");
    buildTabs("castle", "subCastles", castleTabs);
    buildTabs("units", "subUnits", squadTabs);

    const auto paneSwitch = [this](plName name, Rect tab) {
        return button(name, {tab.width, tab.height}).at(tab.x - tabSlide, tab.y).attach(root());
    };
    castleTouch_ = paneSwitch("castleTouch", castleTabs[0].hitArea);
    unitsTouch_ = paneSwitch("unitsTouch", squadTabs[0].hitArea);
    // Before there are children, of which only one picker at a time is to be shown.
    show();

    castles_ = &gob<CastleSelector>("CastlesInterface");
    squads_ = &gob<SquadSelector>("UnitsInterface");
    gob<SquadsBar>("UnitBar").show();
    gob<LevelDescription>("levelDescription").show();
    $activate("units");
    $activate("hideLocks");
}

void WarRoomMain::buildPanels()
{
    picture(panelsAtlas, "pannel_info").attach(layer::gui_farback);
    picture(panelsAtlas, "pannel_inventory_leather").at(0, 556).attach(layer::gui_back);
    picture(panelsAtlas, "pannel_inventory_wood").at(1116, 0).attach(layer::gui_back);
    picture(panelsAtlas, "pannel_info_wood").at(0, 540).attach(layer::gui_back);
}

void WarRoomMain::buildTabs(plName paneState, plName group, std::span<const TabLayout> layouts)
{
    auto& column = scene().createGpuTransformNode(paneState).setX(-tabSlide).attach(layer::gui_farback);
    tween().add(column, paneState);

    for (const TabLayout& layout : layouts) {
        if (layout.state != "showLocks")
            $group(layout.state, group);

        const bool enabled = !layout.hasWares || layout.hasWares();
        const std::string frames(layout.frames);
        auto& art = looks(piecesAtlas, {{"up", frames + (enabled ? "_up" : "_up_dis")}, {"over", frames + "_over"}});
        art.at(layout.art.x, layout.art.y).attach(column);

        const Rect& hit = layout.hitArea;
        Control control = button(layout.binding, {hit.width, hit.height}).at(hit.x, hit.y).attach(root());
        control.art = art;
        tabs_.push_back({&layout, paneState, control, enabled});
    }
}

void WarRoomMain::refreshTabs()
{
    for (const Tab& tab : tabs_) {
        const bool on = static_cast<bool>($(tab.layout->state));
        tab.control.art->as<lmGpuAnimatedSpriteNode>()->gotoAndStop(on ? plName("over") : "up");
        tab.control.input->setVisible($(tab.pane) && (!on || tab.layout->state == "showLocks"));
    }
    castleTouch_.setVisible(!$("castle"));
    unitsTouch_.setVisible(!$("units"));
}

void WarRoomMain::slideTabs(plName paneState, bool out)
{
    tween().get(paneState)->x(scene().get(paneState)->x(), out ? 0 : -tabSlide, tabSlideSeconds);
}

void WarRoomMain::interaction(const plInputBinding& binding, const plInputEvent&)
{
    const plName name = binding.name();
    if (name == "castleTouch")
        $activate("castle");
    else if (name == "unitsTouch")
        $activate("units");
    else if (name == "lockTouch" && $("showLocks"))
        $activate("hideLocks");
    else
        for (const Tab& tab : tabs_)
            if (tab.layout->binding == name && tab.enabled)
                $activate(tab.layout->state);
}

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

void WarRoomMain::sortUnits(std::string_view filter, bool showLocked)
{
    refreshTabs();
    squads_->SortUnits(filter, showLocked);
}

void WarRoomMain::$castle_onEnter()
{
    openPane("castle", *castles_, "allCastles");
}

void WarRoomMain::$castle_onExit()
{
    closePane("castle", *castles_, "subCastles");
}

void WarRoomMain::sortCastles(std::string_view filter)
{
    refreshTabs();
    castles_->SortCastles(filter);
}
