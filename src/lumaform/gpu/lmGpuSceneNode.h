#pragma once

#include "lumaform/nodes/lmChained.h"

/// The base of the nodes of the GPU display list. A centred one keeps its pivot in its middle, so it also turns and
/// scales about that. Its content is gone before `onRelease` or `onRecycle`.
class lmGpuSceneNode : public lmChained<lmGpuSceneNode, lmSceneNode> {
    PL_DECLARE_CLASS(lmGpuSceneNode, lmSceneNode);

public:
    /// The point of the content, in its own unscaled units, that stands at the node's position.
    double pivotX() const { return content() ? content()->pivotX : 0; }
    double pivotY() const { return content() ? content()->pivotY : 0; }
    lmGpuSceneNode& setPivotX(double x);
    lmGpuSceneNode& setPivotY(double y);

    /// Draws the content without blending, for a picture that has no transparency.
    void optimize() { write(&platform::DisplayObject::blendMode, platform::BlendMode::none); }
    lmGpuSceneNode& refresh() override;

protected:
    /// A centred one takes its pivot from its content's bounds, which change without telling the node.
    bool placedByOffsetAlone() const override { return !centered(); }
    void placeX() override;
    void placeY() override;
    lmSceneNode* findLayer(plName name) const override;

    void _release() override;
    void _recycle() override;
};
