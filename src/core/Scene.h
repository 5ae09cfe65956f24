#pragma once

#include "core/Messages.h"
#include "lumaform/Messages.h"
#include "platform/Geometry.h"

/// The names of the layers, each group from front to back. The battlefield and the layers whose names begin with
/// "hs_" are scaled to fit the screen's width, the others to fit its height.
namespace layer {

// On the classic display list, which holds the hit areas.
inline constexpr plName hs_input_pop = "hs_input_pop";
inline constexpr plName input_pop = "input_pop";
inline constexpr plName input_nav = "input_nav";
inline constexpr plName input_top = "input_top";
inline constexpr plName input = "input";
inline constexpr plName hs_input = "hs_input";
inline constexpr plName gui_pop = "gui_pop";
inline constexpr plName debug = "debug";

// On both display lists.
inline constexpr plName gui = "gui";
inline constexpr plName hs_gui = "hs_gui";
inline constexpr plName gui_back = "gui_back";
inline constexpr plName hs_gui_back = "hs_gui_back";

// On the GPU display list: the interface.
inline constexpr plName loading = "loading";
inline constexpr plName splash = "splash";
inline constexpr plName hs_gui_popup = "hs_gui_popup";
inline constexpr plName gui_popup = "gui_popup";
inline constexpr plName gui_drag = "gui_drag";
inline constexpr plName warRoom_infoLock = "warRoom_infoLock";
inline constexpr plName warRoom_infoLock_bg = "warRoom_infoLock_bg";
inline constexpr plName warRoom_infoBlackout = "warRoom_infoBlackout";
inline constexpr plName warRoom_infoPanel_purchase = "warRoom_infoPanel_purchase";
inline constexpr plName warRoom_infoPanel_purchase_blackout = "warRoom_infoPanel_purchase_blackout";
inline constexpr plName gui_top = "gui_top";
inline constexpr plName gui_front = "gui_front";
inline constexpr plName hs_gui_front = "hs_gui_front";
inline constexpr plName gui_farback = "gui_farback";
inline constexpr plName hs_gui_farback = "hs_gui_farback";

// On the GPU display list: the battlefield.
inline constexpr plName background_fg = "background_fg";
inline constexpr plName healthBars = "healthBars";
inline constexpr plName collectables = "collectables";
inline constexpr plName fx = "fx";
inline constexpr plName projectile = "projectile";
inline constexpr plName gpuLevel2 = "gpuLevel2";
inline constexpr plName gpuLevel = "gpuLevel";
inline constexpr plName creature = "creature";
inline constexpr plName structure = "structure";
inline constexpr plName doodads = "doodads";
inline constexpr plName background_front = "background_front";
inline constexpr plName background_back = "background_back";
inline constexpr plName background_sky = "background_sky";

} // namespace layer

/// The design space in which everything is laid out, and the service that makes the layers and fits them to the
/// screen.
class Scene : public plElement {
    PL_DECLARE_CLASS(Scene, plElement);

public:
    static constexpr double SCENE_WIDTH = 2048;
    static constexpr double SCENE_HEIGHT = 1536;
    static constexpr double GROUND = 480;
    /// The line on which everything walks.
    static constexpr double groundY = SCENE_HEIGHT - GROUND;

    /// How much of a height-fit layer is on screen, in design units: 2048 at 4:3 and on narrower windows, more on
    /// wider ones.
    static double visibleWidth();
    /// The height over the width of the window that the width-fit layers are laid out for: from 0.5625 at 16:9, for
    /// wider windows too, to 0.75 at 4:3, for narrower ones too.
    static double widthFitShape();
    /// Where an x of the battlefield or the map room lies on the interface above it.
    static double toHeightFitX(double widthFitX);
    /// Where an x of the interface lies on the battlefield under it.
    static double toWidthFitX(double heightFitX);

    /// The whole window in the design units of a layer, which may reach beyond the design space where the window is
    /// wider or narrower than the screens are laid out for. Backdrops cover it.
    static platform::Rect windowArea(plName layerName);
    /// The rectangle grown to cover the whole window as well.
    static platform::Rect covering(plName layerName, platform::Rect atLeast);
    /// A point of the window, in pixels, in the design units of a layer.
    static platform::Point toDesign(plName layerName, platform::Point stagePoint);

    /// On a window wider than 16:9 the map room's table lies against the right edge, beside the navigation bar, as it
    /// does on a 16:9 window; otherwise the layers whose names begin with "hs_" lie against the left edge, over the
    /// battlefield.
    static void setTableAtRight(bool atRight);

    /// Switches the controls of the screen, its navigation bar and the battlefield on or off. Those of cards stay on.
    static void setScreenInput(bool on);
    /// Shows or hides the art of every layer under the curtain's. While the curtain is down it covers them all, and
    /// what moves on them then would only be drawn for nothing.
    static void setScreenArt(bool visible);

private:
    void onCreate() override;
    PL_METHOD(void, onSceneResize)();
    static void refit();
};
