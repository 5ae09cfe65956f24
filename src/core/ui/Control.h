#pragma once

#include "lumaform/plSceneT.h"

/// Art is drawn on one display list and input is taken on the other. A control keeps a node of each together: a picture
/// with its hit area, or a pane whose two containers hold further controls. `Widget` makes them. Whatever of it is
/// missing or released is passed over.
struct Control {
    plHandle<lmGpuSceneNode> art;
    plHandle<lmSceneNode> input;
    plHandle<plObject> binding;

    const Control& at(double x, double y) const;
    const Control& at(platform::Point point) const { return at(point.x, point.y); }
    /// From now on the position is that of the middle, of the art and of the hit area.
    const Control& center() const;
    const Control& setVisible(bool visible) const;

    const Control& attach(const Control& pane) const;
    const Control& attach(plName artLayer, plName inputLayer) const;
    void detach() const;
    void release() const;
};
