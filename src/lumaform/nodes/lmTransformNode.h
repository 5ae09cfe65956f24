#pragma once

#include "lumaform/nodes/lmChained.h"

/// An empty classic container. The nodes attached to it follow its position, scale and visibility.
class lmTransformNode : public lmChained<lmTransformNode, lmSceneNode> {
    PL_DECLARE_CLASS(lmTransformNode, lmSceneNode);

private:
    void onCreate() override { makeContent<platform::Container>(); }
};
