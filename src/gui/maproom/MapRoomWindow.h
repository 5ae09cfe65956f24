#pragma once

#include "gui/maproom/MapRoomMain.h"

/// What lies on the table under the map tab.
class MapRoomWindow : public plElement {
    PL_CLASS(MapRoomWindow, plElement);

public:
    void setupMap() { pages().show(); }
    void setupNothing() { pages().hide(); }

private:
    void onCreate() override { pages(); }
    void onShow() override { setupMap(); }
    void onHide() override { setupNothing(); }

    MapRoomMain& pages() { return gob<MapRoomMain>("main"); }
};
