#pragma once

#include "platform/Geometry.h"
#include "playloom/core/plClass.h"

#include <string>
#include <string_view>
#include <vector>

class CustomDeathEffect;
class LevelElement;

using platform::Point;
using platform::Rect;

/// One entry of a level design.
struct Trigger {
    /// The route runs toward negative x, in steps of this many design units.
    static constexpr double stepLength = 20;
    /// A play head is summed from the lengths of ticks, which are not exact in floating point: sixty ticks take a
    /// container's head a hair past two seconds, and 48 ticks of walking take the level's head a hair past four
    /// steps. A head has passed a trigger only when it is beyond it by more than this.
    static constexpr double headTolerance = 1e-6;

    std::string type;
    /// A place on the route or, for a sub-trigger, half seconds after its container begins to let its troops out.
    int x = 0;
    std::string hintID;
    std::string tipID;
    std::string tutID;
    /// The sub-triggers, latest first.
    std::vector<Trigger> triggers;
};

/// What a trigger type puts on the field: an element of a class and, when that is `Doodad`, the frame that it shows.
struct Spawnable {
    plType<LevelElement> type;
    std::string_view doodadFrame;
};

/// A one-shot animation: the frames "effect" of an atlas, centred on a point.
struct EffectOrder {
    std::string_view atlas;
    Point at;
    double fps = 12;
    Point offset;
    /// Stays where it is on the screen, rather than on the ground that scrolls by.
    bool stationary = false;
    Point scale{1, 1};
};

/// The last animation of an element, whose final frame stays lying on the field.
struct DeathEffectOrder {
    std::string_view atlas;
    plName animation;
    Point at;
    double fps = 12;
    Point offset;
    /// Empty for the layer of the troops.
    plName layer;
};

/// A wreck that moves by itself.
struct CustomDeathEffectOrder {
    Point at;
    Point startVelocity;
    Point offset;
    double depthOffset = 0;
    /// Empty for the layer of the troops.
    plName layer;
};
