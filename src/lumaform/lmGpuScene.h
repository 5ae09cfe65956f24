#pragma once

#include "lumaform/gpu/lmGpuLayerNode.h"

/// The container that holds every GPU layer.
class lmGpuRoot final : public platform::Container {};

/// The GPU display list, which draws all art. It keeps that list's layers and its size, lets the application start
/// once the list runs, and turns the texture library's confirmations into completion reports.
class lmGpuScene : public plElement {
    PL_DECLARE_CLASS(lmGpuScene, plElement);

public:
    /// Null until `GpuRoot`.
    static lmGpuRoot* root();
    static bool enabled();
    /// Pixels to a unit of the GPU stage.
    static double contentScaleFactor();

    /// The scale of the textures that have none of their own.
    static double textureScaleFactor();
    static void setTextureScaleFactor(double scale);

    /// Only recorded: the platform always brings textures back after a lost device, and follows the window.
    static bool handleLostContext();
    static void setHandleLostContext(bool on);
    static void setAutoResize(bool on);

    /// The GPU stage is as large as the window until one of these fixes a side, or both sides, of it.
    static void setStageWidth(double width);
    static void setStageHeight(double height);
    static void fillHorizontal();
    static void fillVeritcal();

    static lmGpuLayerNode* getLayer(plName name);
    /// A layer that exists already is returned as it is. Layers last as long as the application.
    static lmGpuLayerNode& setupLayer(plName name, double weight = 0);
    static void sort();

private:
    void onCreate() override;
    PL_METHOD(void, onGpuRoot)(lmGpuRoot& root);
    PL_METHOD(void, onRefreshScene)();
    PL_METHOD(void, onTextureCreationConfirmed)(plName report);
    void textureCreationCompleted(plName report) { shout(msg::TextureCreationComplete, report); }

    lmGpuRoot rootContainer_;
    platform::Subscription preparation_;
};
