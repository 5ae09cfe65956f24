#pragma once

#include "lumaform/nodes/lmChained.h"

/// One layer of the classic display list. It takes no input until it is told to, nor while it is hidden. A centred
/// layer has its origin in the middle of the stage.
class lmLayerNode : public lmChained<lmLayerNode, lmSceneNode> {
    PL_DECLARE_CLASS(lmLayerNode, lmSceneNode);

public:
    lmLayerNode& enableInput();
    lmLayerNode& disableInput();
    lmLayerNode& refresh() override;

    /// Heavier layers are drawn on top, from the next `lmScene::sort` on.
    double weight = 0;

private:
    void onCreate() override;
    PL_METHOD(void, onRefreshLayerTransform)() { refresh(); }
    void placeX() override;
    void placeY() override;
};
