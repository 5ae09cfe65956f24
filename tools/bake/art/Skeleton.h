#pragma once

#include "art/Drawings.h"
#include "art/Motion.h"

namespace bake {

/// The way from an element's coordinates to those of the piece that it is part of.
struct Stance {
    Affine posed;
    Affine atRest;
};

Point pivotOf(pugi::xml_node element);
/// Where an element lies in its parent when its joint is bent so.
Affine placeOf(pugi::xml_node element, const Joint& joint = {});

/// Tells how a pose bends each element of a drawing. Elements must be asked for from the outside in, because a leg is
/// worked out on reaching its hip.
class Skeleton {
public:
    explicit Skeleton(const Pose& pose) : pose_(pose) {}

    Joint jointOf(Piece piece, const Stance& parent);

private:
    void bendLeg(const Leg& leg, const Drawing& drawing, const Stance& parent);

    const Pose& pose_;
    std::map<std::string, Joint, std::less<>> legJoints_;
};

} // namespace bake
