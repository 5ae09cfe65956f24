/*
 * Sets out the table with its two tabs, and switches between the maps and the bestiary as two
 * states, "map" and "beastiary". A tap activates a state; the enter handler fills that state's
 * window and raises its tab, and the exit handler empties the window and lowers the tab. `build`
 * makes the bar, the table, the tabs and the windows, and must have done so before the first state
 * is entered, since the handlers use the windows unchecked.
 */
#include "gui/screens/MapRoom.h"

#include "gui/Navigation.h"
#include "gui/info/InfoWindow.h"
#include "gui/maproom/MapRoomWindow.h"
#include "gui/maproom/MaproomLoot.h"
#include "gui/maproom/TopOffset.h"

#include <algorithm>

PL_DEFINE_CLASS(MapRoom);

namespace {

constexpr double leatherY = 134;
constexpr double trimsY[] = {112, 1004};
/// Where the table's end post stands over its left end, when the window shows the landscape beyond it.
constexpr Widget::Point endPostCorner{-52, 104};

constexpr Widget::Rect mapTabArea{380, 6, 480, 130};
constexpr Widget::Rect beastiaryTabArea{850, 40, 540, 130};
constexpr double tabRise = 40;

/// The current tab stands higher than the other, and takes no taps.
void setCurrent(const Control& tab, bool current)
{
    // A tab that has not been built yet is left alone.
    if (!tab.art || !tab.input)
        return;
    // Measured from the input, which does not move, so repeated calls do not add up. With the
    // input at 40, the picture is at 0 while current and at 40 otherwise.
    tab.art->setY(tab.input->y() - (current ? tabRise : 0));
    tab.input->setVisible(!current);
}

} // namespace

void MapRoom::onCreate()
{
    // This setting belongs to `Scene` and not to this screen, so `onPreRelease` has to take it
    // back.
    Scene::setTableAtRight(true);
    loadTutorials();
    loadGroup("maproom");
    topOffset::measure();
}

void MapRoom::build()
{
    create<Navigation>().maproom().show();
    buildTable();
    buildTabs();
    infoWindow_ = &gob<InfoWindow>("bw");
    mapWindow_ = &gob<MapRoomWindow>("mw");
    gob<MaproomLoot>("mwloot");
    // Comes after the windows and tabs, as `$map_onEnter` uses both.
    $activate("map");
    shout(msg::ScreenLoaded);
}

void MapRoom::buildTable()
{
    auto& table = scene().createGpuTransformNode({}).attach(layer::hs_gui_back);
    topOffset::apply(table);
    picture("leather", "pannel_leather").setY(leatherY).attach(table);
    for (const double y : trimsY)
        picture("leather", "pannel_wood").setY(y).attach(table);
    endPost_ = &picture("leather", "pannel_leather_end").setY(endPostCorner.y).attach(table);
    placeEndPost();
}

void MapRoom::placeEndPost()
{
    // A window wider than 16:9 shows the landscape beyond the table's left end, which the post finishes. It stands
    // further in while there is less room than its width.
    const double room = -Scene::windowArea(layer::hs_gui_back).x;
    // With 30 units of room the post stands at -30, with 80 at -52. Half a unit or less counts as
    // none and hides it. The check on `endPost_` covers a resize that comes before the table is
    // built.
    if (endPost_)
        endPost_->setX(std::max(endPostCorner.x, -room)).setVisible(room > 0.5);
}

void MapRoom::buildTabs()
{
    const Control tabs = topOffset::apply(pane()).attach(layer::hs_gui_farback, layer::hs_input);
    // The area's size becomes the tab's hit size, and its corner the tab's place.
    const auto tab = [&](plName name, std::string_view frame, Rect area) {
        return button(name, picture("beastiary", frame), {area.width, area.height}).at(area.x, area.y).attach(tabs);
    };
    mapTab_ = tab("mapTab", "tab_navigation_maproom", mapTabArea);
    beastiaryTab_ = tab("beastiaryTab", "tab_navigation_beastiary", beastiaryTabArea);
}

void MapRoom::onPreRelease()
{
    Scene::setTableAtRight(false);
}

void MapRoom::onSceneResize()
{
    // The offset is measured again before the post is placed by the new window.
    topOffset::measure();
    placeEndPost();
}

void MapRoom::interaction(const plInputBinding& binding, const plInputEvent&)
{
    sound().play("map_transition", false, soundLayer::ui);
    if (binding.name() == "mapTab")
        $activate("map");
    else
        $activate("beastiary");
}

void MapRoom::$map_onEnter()
{
    mapWindow_->setupMap();
    setCurrent(mapTab_, true);
}

void MapRoom::$map_onExit()
{
    mapWindow_->setupNothing();
    setCurrent(mapTab_, false);
}

void MapRoom::$beastiary_onEnter()
{
    infoWindow_->setupBeastiary();
    setCurrent(beastiaryTab_, true);
}

void MapRoom::$beastiary_onExit()
{
    infoWindow_->setupNothing();
    setCurrent(beastiaryTab_, false);
}
