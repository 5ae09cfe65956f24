#pragma once

#include "lumaform/nodes/lmChained.h"

/// Filled figures on the classic list. At alpha 0 they still take input, which makes them the hit area of every
/// control.
class lmShapeNode : public lmChained<lmShapeNode, lmSceneNode> {
    PL_DECLARE_CLASS(lmShapeNode, lmSceneNode);

public:
    /// Each adds a figure whose bounds begin at (0, 0). A height of 0 makes a square.
    lmShapeNode& asRect(double width, double height = 0, platform::Color color = 0xFFFFFF);
    lmShapeNode& asCircle(double radius, platform::Color color = 0xFFFFFF);

private:
    void onCreate() override;
};
