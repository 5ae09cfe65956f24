#pragma once

#include "lumaform/gpu/lmGpuSceneNode.h"

/// One layer of the GPU display list.
class lmGpuLayerNode : public lmChained<lmGpuLayerNode, lmGpuSceneNode> {
    PL_DECLARE_CLASS(lmGpuLayerNode, lmGpuSceneNode);

public:
    void enableInput() { write(&platform::DisplayObject::inputEnabled, true); }
    void disableInput() { write(&platform::DisplayObject::inputEnabled, false); }
    lmGpuLayerNode& refresh() override;

    /// Heavier layers are drawn on top, from the next `lmGpuScene::sort` on.
    double weight = 0;

private:
    void onCreate() override;
    PL_METHOD(void, onRefreshLayerTransform)() { refresh(); }
    bool placedByOffsetAlone() const override { return false; }
    void placeX() override;
    void placeY() override;
};
