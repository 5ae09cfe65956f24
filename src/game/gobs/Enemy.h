#pragma once

#include "game/gobs/LevelComponent.h"

/// Ranges are ratios of the fortress's x: 0 at the fortress, 1 at the left edge of the screen, negative behind it.
struct EnemyStats {
    static constexpr double noMark = -1;

    double loot = 0;
    double lootBonus = 0;
    double xp = 0;
    bool addToKillCount = true;

    /// So much damage surely makes it flinch; less does so by chance.
    double hurtAmount = 0;
    /// The chance that a hit counts toward flinching at all.
    double hurtChance = 0.8;
    double hurtSum = 0;

    double distanceToCreature = 0;
    double rangeRatio = 0;
    double closeRange = 0;
    double farRange = 1;

    /// Marks that are told once when passed, and then cleared.
    double spawnRange = noMark;
    double targetRange = noMark;
    double stopCreatureRange = noMark;
};

/// Makes its element a part of the fight against the fortress: it stands on the ground line, hears how far off the
/// fortress is, flinches, pays when killed, and holds the victory back for as long as it is on the field.
class Enemy : public LevelComponent, public EnemyStats {
    PL_DECLARE_CLASS(Enemy, LevelComponent);

public:
    /// The live enemy components, whether or not their elements can be shot at.
    static int count();

    bool isEnemy() const;
    /// Whether projectiles and target queries see the element.
    void setIsEnemy(bool isEnemy);

    /// For data files, which name fields by text. An unknown name changes nothing.
    void setField(std::string_view name, double value);

    double totalLoot() const { return loot * (1 + lootBonus); }
    /// Without the bounds, unlike the event `onInRange`.
    bool inRange() const { return closeRange < rangeRatio && rangeRatio < farRange; }
    bool inCloseRange() const { return tooClose(); }
    bool tooClose() const { return rangeRatio <= closeRange; }
    bool tooFar() const { return rangeRatio >= farRange; }
    static bool creatureMoving();

    /// Removes the element without a reward.
    void escape();

    /// Measures the range anew and tells what changed.
    void updateRange();

private:
    void onCreate() override;
    void onRecycle() override;

    void tellBandEvents();
    void tellPassedMarks();

    PL_METHOD(void, onCollide)(LevelElement& attacker);
    PL_METHOD(void, onTakeDamage)(double damage);
    PL_METHOD(void, onDie)();
    PL_METHOD(void, onOffScreenLeft)() { escape(); }
    PL_METHOD(void, onOffScreenRight)() { escape(); }

    bool inBand_ = false;
    bool toldClose_ = false;
    bool toldFar_ = false;
};
