#pragma once

#include "game/gobs/LevelComponent.h"

/// The troops inside a house, a tower or an airship. They come out one by one once it calls `spawn`, and those that
/// are still inside when it falls never do.
class Timeline : public LevelComponent {
    PL_DECLARE_CLASS(Timeline, LevelComponent);

public:
    /// Takes sub-triggers, latest first.
    void setup(const std::vector<Trigger>& triggers) { pending_ = triggers; }
    void spawn();

private:
    PL_METHOD(void, $slide_onUpdate)();
    void onPause() override;
    void onResume() override;
    void onRecycle() override;

    std::vector<Trigger> pending_;
    double playHead_ = 0;
};
