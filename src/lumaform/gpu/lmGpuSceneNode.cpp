/*
 * Places the content of a GPU node at the node's position plus its offset, with the pivot in the
 * middle when the node is centred. Release and recycling both drop the content before the base
 * class does its part.
 */
#include "lumaform/gpu/lmGpuSceneNode.h"

#include "lumaform/lmGpuScene.h"

PL_DEFINE_CLASS(lmGpuSceneNode);

lmGpuSceneNode& lmGpuSceneNode::setPivotX(double x)
{
    write(&platform::DisplayObject::pivotX, x);
    return *this;
}

lmGpuSceneNode& lmGpuSceneNode::setPivotY(double y)
{
    write(&platform::DisplayObject::pivotY, y);
    return *this;
}

lmGpuSceneNode& lmGpuSceneNode::refresh()
{
    if (centered() && content()) {
        const platform::Rect own = content()->localBounds();
        // Only the size of the bounds counts: content 200 by 80 gets the pivot (100, 40).
        setPivotX(own.width / 2).setPivotY(own.height / 2);
    }
    return at(x(), y());
}

void lmGpuSceneNode::placeX()
{
    content()->x = x() + nodeOffset().x;
}

void lmGpuSceneNode::placeY()
{
    content()->y = y() + nodeOffset().y;
}

lmSceneNode* lmGpuSceneNode::findLayer(plName name) const
{
    return lmGpuScene::getLayer(name);
}

void lmGpuSceneNode::_release()
{
    dropContent();
    Super::_release();
}

void lmGpuSceneNode::_recycle()
{
    dropContent();
    Super::_recycle();
}
