/*
 * Declares the typed messages and callbacks that the parts of a battle exchange, and the globals
 * that they share. Each entry ties a name to a signature, and a listener answers with a method of
 * matching name: `Game` handles `LevelAssetsLoaded` in `onLevelAssetsLoaded`, while callbacks such
 * as `onHurt` have the prefix in their own name. `Game` stands between condition and outcome,
 * turning `VictoryConditionMet` into `GameWin` and `LoseConditionMet` into `GameLose`. Texts and
 * orders are passed as views and references, so a handler that needs them later must copy them.
 */
#pragma once

#include "core/Messages.h"
#include "core/profile/Messages.h"
#include "core/tutorial/Messages.h"
#include "game/level/Spawning.h"

// Declarations are enough here, since the signatures and globals name these types only by
// reference or pointer.
class Creature;
class Player;
class Squad;
class Targeting;
class Unit;

/// What the battle sends or handles.
namespace msg {

// Setting a battle up, in the order in which they are sent.
PL_MESSAGE(SetupPlay, void());
PL_MESSAGE(LoadLevelDesign, void(std::string_view designID));
PL_MESSAGE(LoadLevelElement, void(const Trigger& trigger));
PL_MESSAGE(LoadLevelAssets, void());
// `Game` waits for this one: its arrival sends `SetupCreature` and then `GameAssetsLoaded`.
PL_MESSAGE(LevelAssetsLoaded, void());
PL_MESSAGE(SetupCreature, void());
// Carries a flag, so a handler has to read the value and not take the arrival for a yes.
PL_MESSAGE(CreatureReady, void(bool ready));
PL_MESSAGE(GameAssetsLoaded, void());
PL_MESSAGE(SetupSquad, void(int squadID));
// Sent by `Game` when play starts, not while the assets load.
PL_MESSAGE(ShowHUD, void());

// Interrupting and ending it.
PL_MESSAGE(ScreenButtonClicked, void(plName button));
// `Game` sends this for the pause button and on a suspension, but does not pause on it; it pauses
// when `PauseGame` reaches it.
PL_MESSAGE(ShowPauseMenu, void());
PL_MESSAGE(LevelComplete, void());
PL_MESSAGE(VictoryConditionMet, void());
PL_MESSAGE(GameWin, void());
PL_MESSAGE(CreatureDeath, void());
PL_MESSAGE(LoseConditionMet, void());
PL_MESSAGE(GameLose, void());
PL_MESSAGE(UnloadLevelElement, void(const Trigger& trigger));

// Filling and clearing the field.
PL_MESSAGE(TriggerLevelElement, void(const Trigger& trigger));
PL_MESSAGE(TriggerLevelElementAt, void(const Trigger& subTrigger, double x));
PL_MESSAGE(SpawnLevelElement, void(Spawnable what, const Trigger& trigger));
PL_MESSAGE(SpawnLevelElementAt, void(Spawnable what, double x));
PL_MESSAGE(DelaySpawnLevelElementAt, void(double delayMs, plType<LevelElement> type, double x));
PL_MESSAGE(SpawnEffect, void(const EffectOrder& order));
// The dying element comes by reference and not as a handle, so it has to exist until the handlers
// have returned.
PL_MESSAGE(SpawnDeathEffect, void(LevelElement& dying, const DeathEffectOrder& order));
PL_MESSAGE(SpawnCustomDeathEffect, void(plType<CustomDeathEffect> type, const CustomDeathEffectOrder& order));
PL_MESSAGE(ZDepthSort, void());
PL_MESSAGE(DelayKill, void(LevelElement& element));
PL_MESSAGE(LevelSoundPlay, void(plName sound, bool loop, plName layer));
PL_MESSAGE(AddTipPop, void(std::string_view tipID));

// The fortress.
PL_MESSAGE(CreatureMoving, void());
PL_MESSAGE(CreatureStopped, void());
PL_MESSAGE(RunAway, void());
PL_MESSAGE(HealCreature, void(double amount));
PL_MESSAGE(UpdateHealth, void(double percent));
PL_MESSAGE(UpdateHealthWithValues, void(double health, double maxHealth));

// The economy.
PL_MESSAGE(GiveCommandPoints, void(double amount));
PL_MESSAGE(GiveXP, void(unsigned amount));
PL_MESSAGE(GiveBounty, void(double amount, double x, double y));
PL_MESSAGE(GiveTreasure, void(double amount, double x, double y));
PL_MESSAGE(EnemyKilled, void());
PL_MESSAGE(UpdateCommandPoints, void());
PL_MESSAGE(UpdateXP, void(double fractionOfNextPoint));
PL_MESSAGE(UpdateLootAmount, void(int loot));
PL_MESSAGE(UpdateKillCount, void(int kills));
PL_MESSAGE(LevelUpCP, void());
PL_MESSAGE(NoCP, void());

// What the player does, and what came of a tap on the field.
PL_MESSAGE(SelectSquad, void(Squad& squad));
PL_MESSAGE(ToggleUnit, void(int slot));
PL_MESSAGE(PlayerInteractionTap, void(double x, double y));
PL_MESSAGE(ProjectileSuccess, void(double x, double y));
PL_MESSAGE(ProjectileFailRange, void(double x, double y));
PL_MESSAGE(ProjectileFailReload, void(double x, double y));

// Squads. The war room sends `SquadSelected` too, with an id and no squad.
PL_MESSAGE(SquadSetup, void(Squad& squad));
// The squad is a pointer because it can be null: a handler must test it before use, while the id
// is there either way.
PL_MESSAGE(SquadSelected, void(int squadID, Squad* squad));
PL_MESSAGE(SquadDeselected, void(Squad& squad));
PL_MESSAGE(SquadEnabled, void(Squad& squad));
PL_MESSAGE(SquadDisabled, void(Squad& squad));
PL_MESSAGE(SquadUnitEnabled, void(Squad& squad, int enabledUnits));
PL_MESSAGE(SquadReady, void(Squad& squad));
PL_MESSAGE(SquadNotReady, void(Squad& squad));
PL_MESSAGE(SquadAction, void(Squad& squad));
PL_MESSAGE(ClearUnitBar, void());
PL_MESSAGE(ShowRangeMarkers, void(double near, double far));
PL_MESSAGE(RangeUpdate, void());

// Units. An icon is a frame name, or "off".
PL_MESSAGE(UnitAvailable, void(Unit& unit));
PL_MESSAGE(UnitCommandSetup, void(Unit& unit, std::string_view icon));
PL_MESSAGE(UnitCommandUpdated, void(Unit& unit, std::string_view icon));
PL_MESSAGE(UnitEnabled, void(Unit& unit));
PL_MESSAGE(UnitDisabled, void(Unit& unit));
PL_MESSAGE(UnitRecharge, void(Unit& unit, double totalMs));
// Repeats the total, so that progress can be worked out from this message alone: 500 of 2000 ms is
// a quarter.
PL_MESSAGE(UnitRechargeUpdated, void(Unit& unit, double elapsedMs, double totalMs));
PL_MESSAGE(UnitRecharged, void(Unit& unit));
PL_MESSAGE(SelectUnit, void(Unit& unit));
PL_MESSAGE(DeselectUnit, void(Unit& unit));
PL_MESSAGE(UnitSelected, void(Unit& unit));
PL_MESSAGE(UnitDeselected, void(Unit& unit));

// Between a level element and its components.
PL_CALLBACK(onPreUpdatePosition, void());
PL_CALLBACK(onOffScreenLeft, void());
PL_CALLBACK(onOffScreenRight, void());
PL_CALLBACK(onCollide, void(LevelElement& other));
PL_CALLBACK(onDefensiveCollide, void(LevelElement& shield));
PL_CALLBACK(onDealDamage, void(LevelElement& attacker));
PL_CALLBACK(onHealthUpdated, void(double health, double maxHealth));
PL_CALLBACK(onTakeDamage, void(double damage));
PL_CALLBACK(onDie, void());
PL_CALLBACK(onAddDamageBonus, void(std::string_view key, double amount));
PL_CALLBACK(onCollected, void());

// Told by the enemy component.
PL_CALLBACK(onInRange, void());
PL_CALLBACK(onOutOfRange, void());
PL_CALLBACK(onCloseRange, void());
PL_CALLBACK(onFarRange, void());
PL_CALLBACK(onAtTargetRange, void());
PL_CALLBACK(onAtSpawnRange, void());
PL_CALLBACK(onAtStopCreatureRange, void());
// `BattleMage` answers with its hurt state, which can end an attack before the missile has left.
PL_CALLBACK(onHurt, void());
// A callback apart from `onKill`, which enemies such as `BattleMage` override for their death
// sound and fall. A leading underscore before a small letter is reserved only in the global
// namespace, so the name is allowed here.
PL_CALLBACK(_onKill, void());
PL_CALLBACK(onKill, void());
PL_CALLBACK(onEscape, void());

// Told by the projectile component.
PL_CALLBACK(onElementCollision, void(LevelElement& target));
PL_CALLBACK(onElementPassthrough, void(LevelElement& target));
PL_CALLBACK(onPassthroughLimitReached, void(LevelElement& target));
PL_CALLBACK(onGroundBounce, void());
PL_CALLBACK(onGroundCollision, void());
PL_CALLBACK(onDefensiveExplosionCollision, void());

// Asked of the command that made a projectile or a shield, which decides what the hit does.
PL_CALLBACK(onPlayerProjectileTargetCollision, void(LevelElement& projectile, LevelElement& target));
PL_CALLBACK(onEnemyProjectileDefensiveCollision, void(LevelElement& enemyProjectile, LevelElement& shield));
PL_CALLBACK(onAOECollision, void(LevelElement& projectile, LevelElement& enemy));

} // namespace msg

namespace key {

/// Outlives its battle, for the results sheet.
inline plGlobal<Player*> player{"player"};
// `inline` gives the program one variable for all source files that include the header. The
// pointer is a plain one and does not keep the fortress alive.
inline plGlobal<Creature*> creature{"creature"};
inline plGlobal<Squad*> currentSquad{"currentSquad"};
inline plGlobal<Targeting*> targeting{"targeting"};
/// False, not unset, while a battle runs.
inline plGlobal<bool> pausePlay{"pausePlay"};
inline plGlobal<double> GRAVITY{"GRAVITY"};

} // namespace key
