#include "core/Scene.h"

#include "lumaform/plSceneT.h"

#include <algorithm>
#include <cmath>
#include <span>

PL_DEFINE_CLASS(Scene);

namespace {

/// The map room's layers fit the width as the battlefield does, and lie against the right edge while it is up.
enum class Fit { width, height, table };

struct Layer {
    plName name;
    /// Heavier layers are in front.
    double weight;
    Fit fit;
};

constexpr Layer inputLayers[] = {
    {layer::hs_input_pop, 1004.5, Fit::table}, {layer::input_pop, 1004, Fit::height},
    {layer::input_nav, 1003, Fit::height},     {layer::input_top, 1002, Fit::height},
    {layer::input, 1001, Fit::height},         {layer::hs_input, 1000, Fit::table},
};

constexpr Layer inertClassicLayers[] = {
    {layer::gui_pop, 502, Fit::height}, {layer::gui, 501, Fit::height},          {layer::gui_back, 500, Fit::height},
    {layer::hs_gui, 501.5, Fit::table}, {layer::hs_gui_back, 500.5, Fit::table}, {layer::debug, 100, Fit::width},
};

constexpr Layer gpuLayers[] = {
    {layer::loading, 300, Fit::height},
    {layer::splash, 299, Fit::height},
    {layer::hs_gui_popup, 215.5, Fit::table},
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
    {layer::hs_gui_front, 203.5, Fit::table},
    {layer::hs_gui, 202.5, Fit::table},
    {layer::hs_gui_back, 201.5, Fit::table},
    {layer::hs_gui_farback, 200.5, Fit::table},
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

/// The shapes of window that the battlefield and the map room are drawn for, as width over height. A wider window
/// shows them as at 16:9: the battlefield from its left edge, with the landscape carrying on to the right, and the map
/// room's table against its right edge; the interface on the
/// height-fit layers reaches across the whole width as it does on any wide screen. A narrower window shows every
/// screen as at 4:3, in its middle, with the landscape carried on above and below.
constexpr double widest = 16.0 / 9;
constexpr double narrowest = 4.0 / 3;

/// The map room's table lies beside the navigation bar, as on a 16:9 window, with the landscape to its left.
plAppLocal<bool> tableAtRight;

/// Where the layers of each fit are laid out, in window pixels. A minimised window may have no size at all.
platform::Rect frameOf(Fit fit)
{
    const double width = std::max(1, plSceneT::stageWidth());
    const double height = std::max(1, plSceneT::stageHeight());
    if (width < height * narrowest) {
        const double inner = width / narrowest;
        return {0, std::round((height - inner) / 2), width, inner};
    }
    if (fit != Fit::height && width > height * widest) {
        const double room = width - height * widest;
        return {fit == Fit::table && *tableAtRight ? room : 0, 0, height * widest, height};
    }
    return {0, 0, width, height};
}

/// Pixels to a design unit.
double scaleOf(Fit fit)
{
    const platform::Rect framed = frameOf(fit);
    return fit == Fit::height ? framed.height / Scene::SCENE_HEIGHT : framed.width / Scene::SCENE_WIDTH;
}

platform::Point originOf(Fit fit)
{
    const platform::Rect framed = frameOf(fit);
    const double slack = fit != Fit::height ? framed.height - Scene::SCENE_HEIGHT * scaleOf(fit) : 0;
    return {framed.x, framed.y + slack * shareOfSlackAbove};
}

void adjustLayer(lmSceneNode& node, Fit fit)
{
    const platform::Point origin = originOf(fit);
    node.setScale(scaleOf(fit)).at(origin.x, origin.y);
}

Fit fitOf(plName name)
{
    for (const std::span<const Layer> list :
         {std::span<const Layer>(inputLayers), std::span<const Layer>(inertClassicLayers),
          std::span<const Layer>(gpuLayers)})
        for (const Layer& each : list)
            if (each.name == name)
                return each.fit;
    return Fit::height;
}

} // namespace

double Scene::visibleWidth()
{
    return frameOf(Fit::height).width / scaleOf(Fit::height);
}

double Scene::widthFitShape()
{
    const platform::Rect framed = frameOf(Fit::width);
    return framed.height / framed.width;
}

double Scene::toHeightFitX(double widthFitX)
{
    return (originOf(Fit::width).x + widthFitX * scaleOf(Fit::width) - originOf(Fit::height).x) / scaleOf(Fit::height);
}

double Scene::toWidthFitX(double heightFitX)
{
    return (originOf(Fit::height).x + heightFitX * scaleOf(Fit::height) - originOf(Fit::width).x) / scaleOf(Fit::width);
}

platform::Rect Scene::windowArea(plName layerName)
{
    const Fit fit = fitOf(layerName);
    const double scale = scaleOf(fit);
    const platform::Point origin = originOf(fit);
    return {-origin.x / scale, -origin.y / scale, std::max(1, plSceneT::stageWidth()) / scale,
            std::max(1, plSceneT::stageHeight()) / scale};
}

platform::Rect Scene::covering(plName layerName, platform::Rect atLeast)
{
    const platform::Rect window = windowArea(layerName);
    const double left = std::min(atLeast.x, window.x);
    const double top = std::min(atLeast.y, window.y);
    const double right = std::max(atLeast.x + atLeast.width, window.x + window.width);
    const double bottom = std::max(atLeast.y + atLeast.height, window.y + window.height);
    return {left, top, right - left, bottom - top};
}

platform::Point Scene::toDesign(plName layerName, platform::Point stagePoint)
{
    const Fit fit = fitOf(layerName);
    const double scale = scaleOf(fit);
    const platform::Point origin = originOf(fit);
    return {(stagePoint.x - origin.x) / scale, (stagePoint.y - origin.y) / scale};
}

void Scene::setScreenInput(bool on)
{
    for (const plName name : {layer::input_nav, layer::input_top, layer::input, layer::hs_input})
        plSceneT::layer(name)->setVisible(on);
}

void Scene::setScreenArt(bool visible)
{
    for (const Layer& each : gpuLayers)
        if (each.name != layer::loading)
            if (lmGpuLayerNode* const art = plSceneT::gpuLayer(each.name))
                art->setVisible(visible);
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

void Scene::setTableAtRight(bool atRight)
{
    *tableAtRight = atRight;
    refit();
}

void Scene::onSceneResize()
{
    globals().set(key::INPUT_SCALE, 1 / scaleOf(Fit::width));
    globals().set(key::INPUT_DRAG_SCALE, 1 / scaleOf(Fit::height));
    refit();
}

void Scene::refit()
{
    for (const std::span classicLayers : {std::span(inputLayers), std::span(inertClassicLayers)})
        for (const Layer& each : classicLayers)
            if (lmSceneNode* const node = plSceneT::layer(each.name))
                adjustLayer(*node, each.fit);
    for (const Layer& each : gpuLayers)
        if (lmGpuLayerNode* const node = plSceneT::gpuLayer(each.name))
            adjustLayer(*node, each.fit);
}
