#pragma once

#include "core/Scene.h"
#include "game/level/LevelElement.h"

/// The drake with a fortress on its back, in its place near the right edge. The world scrolls; it never moves.
class BurdenDrake : public LevelElement {
    PL_DECLARE_CLASS(BurdenDrake, LevelElement);

public:
    static constexpr double burdenDrakeOffset = -370;
    static constexpr Point post{Scene::SCENE_WIDTH + burdenDrakeOffset, Scene::groundY};

    /// Puts this fortress on the drake in place of any other, in its own picture unless another frame of its atlas
    /// is named.
    void SetCastle(int castleID, std::string_view frame = {});

protected:
    /// Stands the drake at its post, playing "idle".
    void buildDrake();
    /// Adds the animation "walk", whose art only a battle loads.
    void teachToWalk();

    /// Has the motion "rock".
    lmGpuMotionPathSpriteNode& castle() const { return *scene().get<lmGpuMotionPathSpriteNode>("castle"); }
};
