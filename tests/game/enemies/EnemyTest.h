#pragma once

#include "platform/Random.h"
#include "support/BattleTest.h"

/// A battle against a fortress that outlasts any test, with means to hurt and to watch enemies.
class EnemyTest : public BattleTest {
protected:
    using Handle = plHandle<LevelElement>;

    EnemyTest() { begin(); }
    ~EnemyTest() override { platform::seedRandom(1); }

    void begin()
    {
        start({.fortressHealth = 1'000'000});
        platform::seedRandom(1);
    }

    void beginAnew()
    {
        cleanUp();
        tick();
        begin();
    }

    /// Takes chance out of the battle: every draw from 0 to 1 gives this.
    static void alwaysDraw(double value)
    {
        platform::replaceRandom([value] { return value; });
    }

    static double xAt(double rangeRatio) { return (1 - rangeRatio) * BurdenDrake::post.x; }

    /// Takes that share of its full health, whatever its armour and weaknesses.
    static void wound(LevelElement& enemy, double share)
    {
        auto& attacker = level().create<LevelElement>();
        enemy.entity().physicalWeakness = 1;
        attacker.entity().physical = share * enemy.entity().maxHealth;
        attacker.entity().armorPierceRating = Entity::SUPERHEAVY;
        enemy.entity().onDealDamage(attacker);
        attacker.release();
    }

    static void kill(LevelElement& enemy) { wound(enemy, 1); }
    static void flinch(LevelElement& enemy) { enemy.callMethod(msg::onHurt); }

    static lmGpuAnimatedSpriteNode& actorOf(LevelElement& element)
    {
        return *element.scene().get<lmGpuAnimatedSpriteNode>("actor");
    }

    static std::vector<LevelElement*> onField(std::string_view className)
    {
        std::vector<LevelElement*> found;
        for (plObject* object : level().createdObjects())
            if (object->className() == className)
                found.push_back(object->as<LevelElement>());
        return found;
    }

    static bool fortressHeld() { return fortress().stopsRequested() > 0; }

    bool reaches(LevelElement& enemy, plName state, double timeoutMs = 60'000)
    {
        const Handle watched = enemy;
        return runUntil([&] { return watched && watched->$(state); }, timeoutMs);
    }

    int timesHeard(std::string_view sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }
};
