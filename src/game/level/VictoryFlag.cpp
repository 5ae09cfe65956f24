#include "game/level/VictoryFlag.h"

PL_DEFINE_CLASS(VictoryFlag);

namespace {
constexpr double stopRange = 0.15;
constexpr double dropDelayMs = 2000;
constexpr double captureDelayMs = 2000;
} // namespace

void VictoryFlag::flagDrop()
{
    enemyFlag().play("tearDown", false);
    playerFlag().play("unravel", false);
    playSound("flag_drop");
    action().delayMS(captureDelayMs, &Self::captureFlag);
}

void VictoryFlag::onCreate()
{
    build(levelIsEven() ? Material::wood : Material::stone);
    setDepthOffset(-16);
    spawnOffset = -390;
    tag().add(tags::trigger);

    enemy().setIsEnemy(false);
    enemy().addToKillCount = false;
    enemy().stopCreatureRange = stopRange;

    $group("winCheck", "loop");
    $activate("winCheck");
}

void VictoryFlag::onAtStopCreatureRange()
{
    stopCreature();
    shout(msg::RunAway);
}

void VictoryFlag::$winCheck_onUpdate()
{
    // A delay that is asked for during a pause would count at once, and win the battle behind the pause menu.
    if (paused() || Enemy::count() != 1)
        return;
    action().delayMS(dropDelayMs, &Self::flagDrop);
    $deactivate("winCheck");
}
