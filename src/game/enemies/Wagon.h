#pragma once

#include "game/enemies/Construction.h"

/// A cart on wheels with a creature behind it. Each part is a sprite of its own, drawn over those made before it.
class Wagon : public Construction {
    PL_DECLARE_CLASS(Wagon, Construction);

public:
    /// The creature that pushes.
    struct Pusher {
        plName node;
        std::string_view atlas;
        /// From the corner of the wagon's frame to that of its own.
        Point at;
        double fps;
        /// From the wagon's feet to the corner of the frames in which it falls.
        Point fallOffset;
        double fallFps;
    };

    void onSorted() override;

protected:
    /// The part plays its one animation in a loop.
    void addPart(plName node, std::string_view atlas, plName animation, double fps, Point at = {});
    void addPusher(const Pusher& pusher) { addPart(pusher.node, pusher.atlas, "push", pusher.fps, pusher.at); }
    /// Leaves the wreck, and the pusher falling on its face this much further down.
    void breakDown(const Pusher& pusher, double pusherDrop = 0);

    void onPause() override { scene().whisper(msg::pause); }
    void onResume() override { scene().whisper(msg::resume); }
    void onRecycle() override { parts_.clear(); }

private:
    std::vector<lmSceneNode*> parts_;
};
