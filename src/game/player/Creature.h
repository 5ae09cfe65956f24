#pragma once

#include "game/player/BurdenDrake.h"

class plXml;

/// The player's fortress in battle, and the target of every enemy. Its walking is what scrolls the world, and it
/// stands for as long as anyone asks it to.
class Creature : public BurdenDrake {
    PL_DECLARE_CLASS(Creature, BurdenDrake);

public:
    /// Design units per second.
    static constexpr double walkingSpeed = 50;

    /// Null until the fortress is built, and after the battle.
    static Creature* current() { return plGlobalsT::get(key::creature); }

    void LoadLevelCastleAssets();

    /// A point of its body, picked by chance, for an enemy to aim at.
    Point makeTargetPoint();
    Point getCenterPoint();
    int stopsRequested() const { return stopsRequested_; }

private:
    void loaded();
    void setupEntityFromXML(const std::vector<plXml>& stats);
    void voicePain(int healthBefore, int healthAfter);
    plSound* chanceSoundPlay(double volume, double chance, std::span<const plName> names);
    void reportDeath() { shout(msg::CreatureDeath); }

    void onPreCreate() override;
    void onRelease() override;
    /// Whatever the state, since a tutorial may stop the fortress between the two.
    void onPause() override { scene().whisper(msg::pause); }
    void onResume() override { scene().whisper(msg::resume); }

    PL_METHOD(void, onSetupCreature)() { loaded(); }
    PL_METHOD(void, onStartPlay)() { $activate("walk"); }
    PL_METHOD(void, onStopRequest)();
    PL_METHOD(void, onStopDerequest)();
    PL_METHOD(void, onHealCreature)(double amount);
    PL_METHOD(void, onCollide)(LevelElement& attacker) { tell(msg::onDealDamage, attacker); }
    PL_METHOD(void, onHealthUpdated)(double health, double maxHealth);
    PL_METHOD(void, onTakeDamage)();
    PL_METHOD(void, onDie)() { action().delayF(1, &Self::reportDeath); }

    PL_METHOD(void, $walk_onEnter)();
    PL_METHOD(void, $walk_onExit)() { shout(msg::ChangeLevelSpeed, 0); }
    PL_METHOD(void, $stopped_onEnter)();

    std::string castleAtlas_;
    int stopsRequested_ = 0;
};
