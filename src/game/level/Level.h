#pragma once

#include "core/data/LevelData.h"
#include "game/Messages.h"

class plSound;

/// The level being played. It scrolls the world, and makes and owns everything that turns up on the field.
class Level : public plElement {
    PL_DECLARE_CLASS(Level, plElement);

public:
    /// Plays a sound that pauses and ends with the current level. Null when none started.
    static plSound* playSound(plName name, bool loop, plName layer, double volume);

    void setup(std::string_view mapID, std::string_view levelID);
    LevelElement& spawnLevelElement(plType<LevelElement> type, double x);

    /// The whole design units that the world has scrolled.
    double progress() const { return progress_; }

private:
    LevelElement& spawn(Spawnable what, double x);

    void onCreate() override { listen(); }
    void onPause() override;
    void onResume() override;
    PL_METHOD(void, setupLevel)(std::string_view mapID, std::string_view levelID) { setup(mapID, levelID); }
    PL_METHOD(void, $scroll_onUpdate)();

    PL_METHOD(void, onSetupPlay)();
    PL_METHOD(void, onStartPlay)();
    PL_METHOD(void, onPausePlay)() { pause(); }
    PL_METHOD(void, onResumePlay)() { resume(); }
    PL_METHOD(void, onChangeLevelSpeed)(double speed) { globals().set(key::LEVEL_SPEED, speed); }
    PL_METHOD(void, onLevelComplete)() { shout(msg::VictoryConditionMet); }

    PL_METHOD(void, onSpawnLevelElement)(Spawnable what, const Trigger& trigger);
    PL_METHOD(void, onSpawnLevelElementAt)(Spawnable what, double x) { spawn(what, x); }
    PL_METHOD(void, onDelaySpawnLevelElementAt)(double delayMs, plType<LevelElement> type, double x);
    PL_METHOD(void, onSpawnEffect)(const EffectOrder& order);
    PL_METHOD(void, onSpawnDeathEffect)(LevelElement& dying, const DeathEffectOrder& order);
    PL_METHOD(void, onSpawnCustomDeathEffect)(plType<CustomDeathEffect> type, const CustomDeathEffectOrder& order);

    LevelData entry_;
    std::string name_; ///< as the level's mistakes are told
    double progress_ = 0;
    double fractionCarried_ = 0;
};
