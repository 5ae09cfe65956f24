/*
 * Gives each layer a container as its content and applies the global scale and offset of `lmScene`
 * to it. A layer starts with input disabled.
 */
#include "lumaform/nodes/lmLayerNode.h"

#include "lumaform/lmScene.h"

PL_DEFINE_CLASS(lmLayerNode);

void lmLayerNode::onCreate()
{
    listen();
    makeContent<platform::Container>();
    disableInput().refresh();
}

lmLayerNode& lmLayerNode::enableInput()
{
    write(&platform::DisplayObject::inputEnabled, true);
    return *this;
}

lmLayerNode& lmLayerNode::disableInput()
{
    write(&platform::DisplayObject::inputEnabled, false);
    return *this;
}

lmLayerNode& lmLayerNode::refresh()
{
    // A layer scale of 2 under a global scale of 1.5 draws at 3.
    write(&platform::DisplayObject::scaleX, scaleX() * lmScene::globalScaleX());
    write(&platform::DisplayObject::scaleY, scaleY() * lmScene::globalScaleY());
    return at(x(), y());
}

void lmLayerNode::placeX()
{
    // The global offset is added unscaled: x 10, offset 5 and a centred layer on a stage 800 wide
    // give 415.
    content()->x = x() + lmScene::globalOffsetX() + (centered() ? lmScene::stage().stageWidth() / 2.0 : 0);
}

void lmLayerNode::placeY()
{
    content()->y = y() + lmScene::globalOffsetY() + (centered() ? lmScene::stage().stageHeight() / 2.0 : 0);
}
