#pragma once

#include "art/Curve.h"

#include <map>

namespace bake {

/// How one joint differs from the drawing.
struct Joint {
    double turn = 0, x = 0, y = 0, skew = 0, flash = 0, morph = 0;
    double scale = 1, scaleX = 1, scaleY = 1, opacity = 1;
    double on = -1; ///< 1 shown, 0 hidden, negative as drawn.
};

/// Three nested joints whose foot stays where it is put, whatever the body does.
struct Leg {
    std::string hip, knee, foot;
};

struct Pose {
    std::map<std::string, Joint, std::less<>> joints;
    std::vector<Leg> legs;

    /// Lays another pose on top of this one.
    void add(const Pose& other);
};

using Poses = std::map<std::string, Pose>;

/// The pose of a `pose` or `key` line: `start`, changed by the poses and channels that the line names.
Pose readPose(const Line& line, const Poses& known, Pose start = {});

/// An animation of a puppet: eased key poses, with waves, spins and steps on top.
class Motion {
public:
    Motion(const Line& line, const Poses& poses);

    int frames() const { return frames_; }
    bool loops() const { return loops_; }
    /// The frame that lies a share of the way through.
    double frameAt(double time) const { return time * (loops_ ? frames_ : frames_ - 1); }
    Pose poseAt(double frame) const;

private:
    struct Key {
        double frame = 0;
        Ease ease = nullptr; ///< Null for a smooth curve through the neighbouring keys.
        Pose pose;
    };

    void addKey(const Line& line, const Poses& poses);
    Pose keyedPoseAt(double frame) const;
    Key keyAt(int index) const;

    int frames_ = 0;
    bool loops_ = false;
    std::vector<Key> keys_;
    std::vector<Line> drivers_; ///< The `wave`, `spin` and `leg` lines.
};

} // namespace bake
