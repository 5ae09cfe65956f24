/*
 * Places and scales a layer by the scene's global scale and offset, and again on each refresh of
 * the layer transform. A layer starts with input disabled.
 */
#include "lumaform/gpu/lmGpuLayerNode.h"

#include "lumaform/lmGpuScene.h"
#include "lumaform/lmScene.h"

PL_DEFINE_CLASS(lmGpuLayerNode);

namespace {

double middleOf(int stagePixels)
{
    // Converts stage pixels to layer units: a stage 1920 wide at a texture scale factor of 2 has
    // its middle at 480.
    return stagePixels / 2.0 / lmGpuScene::textureScaleFactor();
}

} // namespace

void lmGpuLayerNode::onCreate()
{
    listen();
    makeContent<platform::Container>();
    disableInput();
    refresh();
}

lmGpuLayerNode& lmGpuLayerNode::refresh()
{
    write(&platform::DisplayObject::scaleX, scaleX() * lmScene::globalScaleX());
    write(&platform::DisplayObject::scaleY, scaleY() * lmScene::globalScaleY());
    return at(x(), y());
}

void lmGpuLayerNode::placeX()
{
    content()->x = x() + lmScene::globalOffsetX() + (centered() ? middleOf(lmScene::stage().stageWidth()) : 0);
}

void lmGpuLayerNode::placeY()
{
    content()->y = y() + lmScene::globalOffsetY() + (centered() ? middleOf(lmScene::stage().stageHeight()) : 0);
}
