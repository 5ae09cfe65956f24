#pragma once

#include "game/gobs/LevelComponent.h"

#include <optional>

class lmGpuAnimatedSpriteNode;

struct HealthBarLayout {
    /// Before scaling.
    double healthBarXOffset = -19;
    double healthBarYOffset = 20;
    double healthBarXScale = 1;
};

/// The small bar under an enemy.
class HealthBar : public LevelComponent, public HealthBarLayout {
    PL_DECLARE_CLASS(HealthBar, LevelComponent);

public:
    /// Shows the bar, full, at the scale that it has by then.
    void setup();
    /// Moves the bar to where its element is.
    void follow();

private:
    void onCreate() override;
    void onRecycle() override;
    PL_METHOD(void, onHealthUpdated)(double health, double maxHealth);

    lmGpuAnimatedSpriteNode* bar_ = nullptr;
    /// Where `follow` last put the bar, which nothing else moves. Most of a crowd stands still on most ticks, and the
    /// bar's node lies where nothing else of the enemy's is needed on a tick.
    std::optional<Point> followed_;
};
