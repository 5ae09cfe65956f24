#pragma once

#include "gui/Messages.h"
#include "gui/screens/TutorialScreen.h"

class InfoWindow;
class MapRoomWindow;

/// The table at which the player chooses the next battle. One tab lays the campaign's maps on it, the other the
/// bestiary.
class MapRoom : public TutorialScreen {
    PL_DECLARE_CLASS(MapRoom, TutorialScreen);

public:
    MapRoom() : TutorialScreen({"maproom"}) {}

private:
    void onCreate() override;
    void onPreRelease() override;
    void build() override;
    void buildTable();
    void placeEndPost();
    void buildTabs();

    PL_METHOD(void, onSceneResize)();
    PL_METHOD(void, onScreenButtonClicked)(plName button) { alert(button); }
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    PL_METHOD(void, $map_onEnter)();
    PL_METHOD(void, $map_onExit)();
    PL_METHOD(void, $beastiary_onEnter)();
    PL_METHOD(void, $beastiary_onExit)();

    Control mapTab_;
    Control beastiaryTab_;
    lmGpuSpriteNode* endPost_ = nullptr;
    MapRoomWindow* mapWindow_ = nullptr;
    InfoWindow* infoWindow_ = nullptr;
};
