#pragma once

#include "lumaform/gpu/lmGpuSceneNode.h"

/// An empty GPU container, so that one position, scale, alpha or tween moves all the nodes attached to it.
class lmGpuTransformNode : public lmChained<lmGpuTransformNode, lmGpuSceneNode> {
    PL_DECLARE_CLASS(lmGpuTransformNode, lmGpuSceneNode);

private:
    void onCreate() override { makeContent<platform::Container>(); }
};
