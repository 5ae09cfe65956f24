#pragma once

#include "core/flow/Screen.h"
#include "core/tutorial/Messages.h"
#include "gui/Messages.h"
#include "gui/screens/TutorialQueues.h"

class InfoWindow;
class MapRoomWindow;

/// The table at which the player chooses the next battle. One tab lays the campaign's maps on it, the other the
/// bestiary.
class MapRoom : public Screen {
    PL_DECLARE_CLASS(MapRoom, Screen);

private:
    void onCreate() override;
    void build() override;
    void buildTable();
    void buildTabs();
    void onRelease() override { shout(msg::UnloadTutorial); }

    PL_METHOD(void, onSceneResize)();
    PL_METHOD(void, onLoadScreenDone)() { tutorials_.restart(); }
    PL_METHOD(void, onTutorialStepComplete)(std::string_view queue);
    PL_METHOD(void, onScreenButtonClicked)(plName button) { alert(button); }
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    PL_METHOD(void, $map_onEnter)();
    PL_METHOD(void, $map_onExit)();
    PL_METHOD(void, $beastiary_onEnter)();
    PL_METHOD(void, $beastiary_onExit)();

    const TutorialQueues tutorials_{{"maproom"}};
    Control mapTab_;
    Control beastiaryTab_;
    MapRoomWindow* mapWindow_ = nullptr;
    InfoWindow* infoWindow_ = nullptr;
};
