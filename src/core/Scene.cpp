#include "core/Scene.h"

#include "lumaform/plSceneT.h"

#include <algorithm>
#include <span>

PL_DEFINE_CLASS(Scene);

namespace {

enum class Fit { width, height };

struct Layer {
    plName name;
    /// Heavier layers are in front.
    double weight;
    Fit fit;
};

constexpr Layer inputLayers[] = {
    {layer::hs_input_pop, 1004.5, Fit::width}, {layer::input_pop, 1004, Fit::height},
    {layer::input_nav, 1003, Fit::height},     {layer::input_top, 1002, Fit::height},
    {layer::input, 1001, Fit::height},         {layer::hs_input, 1000, Fit::width},
};

constexpr Layer inertClassicLayers[] = {
    {layer::gui_pop, 502, Fit::height}, {layer::gui, 501, Fit::height},          {layer::gui_back, 500, Fit::height},
    {layer::hs_gui, 501.5, Fit::width}, {layer::hs_gui_back, 500.5, Fit::width}, {layer::debug, 100, Fit::width},
};

constexpr Layer gpuLayers[] = {
    {layer::loading, 300, Fit::height},
    {layer::splash, 299, Fit::height},
    {layer::hs_gui_popup, 215.5, Fit::width},
    {layer::gui_popup, 215, Fit::height},
    {layer::gui_drag, 210, Fit::height},
    {layer::warRoom_infoLock, 209, Fit::height},
    {layer::warRoom_infoLock_bg, 208, Fit::height},
    {layer::warRoom_infoBlackout, 207, Fit::height},
    {layer::warRoom_infoPanel_purchase, 206, Fit::height},
    {layer::warRoom_infoPanel_purchase_blackout, 205, Fit::height},
    {layer::gui_top, 205, Fit::height},
    {layer::gui_front, 204, Fit::height},
    {layer::gui, 203, Fit::height},
    {layer::gui_back, 202, Fit::height},
    {layer::gui_farback, 201, Fit::height},
    {layer::hs_gui_front, 203.5, Fit::width},
    {layer::hs_gui, 202.5, Fit::width},
    {layer::hs_gui_back, 201.5, Fit::width},
    {layer::hs_gui_farback, 200.5, Fit::width},
    {layer::background_fg, 110, Fit::width},
    {layer::healthBars, 108, Fit::width},
    {layer::collectables, 107, Fit::width},
    {layer::fx, 106, Fit::width},
    {layer::projectile, 105, Fit::width},
    {layer::gpuLevel2, 104, Fit::width},
    {layer::gpuLevel, 103, Fit::width},
    {layer::creature, 102, Fit::width},
    {layer::structure, 101, Fit::width},
    {layer::doodads, 100, Fit::width},
    {layer::background_front, 52, Fit::width},
    {layer::background_back, 51, Fit::width},
    {layer::background_sky, 50, Fit::width},
};

constexpr double texturePixelsPerUnit = 0.5;
/// A wide screen cuts the width-fit layers mostly at the top, which keeps the ground in view.
constexpr double shareOfSlackAbove = 0.86;

/// Pixels to a design unit. A minimised window may have no size at all.
double scaleOf(Fit fit)
{
    return fit == Fit::width ? std::max(1, plSceneT::stageWidth()) / Scene::SCENE_WIDTH
                             : std::max(1, plSceneT::stageHeight()) / Scene::SCENE_HEIGHT;
}

void adjustLayer(lmSceneNode& node, Fit fit)
{
    const double scale = scaleOf(fit);
    const double slack = fit == Fit::width ? plSceneT::stageHeight() - Scene::SCENE_HEIGHT * scale : 0;
    node.setScale(scale).at(0, slack * shareOfSlackAbove);
}

} // namespace

double Scene::visibleWidth()
{
    return SCENE_WIDTH * scaleOf(Fit::width) / scaleOf(Fit::height);
}

void Scene::setScreenInput(bool on)
{
    for (const plName name : {layer::input_nav, layer::input_top, layer::input, layer::hs_input})
        plSceneT::layer(name)->setVisible(on);
}

void Scene::onCreate()
{
    listen();
    globals().set(key::GROUND, GROUND);
    lmGpuScene::setTextureScaleFactor(texturePixelsPerUnit);

    for (const Layer& each : inputLayers)
        scene().createLayerNode(each.name, each.weight).enableInput();
    for (const Layer& each : inertClassicLayers)
        scene().createLayerNode(each.name, each.weight);
    for (const Layer& each : gpuLayers)
        scene().createGpuLayerNode(each.name, each.weight);
    onSceneResize();
}

void Scene::onSceneResize()
{
    globals().set(key::INPUT_SCALE, 1 / scaleOf(Fit::width));
    globals().set(key::INPUT_DRAG_SCALE, 1 / scaleOf(Fit::height));

    for (const std::span classicLayers : {std::span(inputLayers), std::span(inertClassicLayers)})
        for (const Layer& each : classicLayers)
            adjustLayer(*scene().layer(each.name), each.fit);
    for (const Layer& each : gpuLayers)
        adjustLayer(*scene().gpuLayer(each.name), each.fit);
}
