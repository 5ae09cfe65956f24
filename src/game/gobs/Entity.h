#pragma once

#include "game/gobs/LevelComponent.h"

class Buff;

/// An amount of each type of damage.
struct Damage {
    double physical = 0;
    double structural = 0;
    double rage = 0;
    double pestulance = 0;
    double cinder = 0;
    double death = 0;
};

struct EntityStats : Damage {
    /// The classes of armour, and of armour pierce.
    enum Armor : int { NONE, LIGHT, MEDIUM, HEAVY, SUPERHEAVY };

    double maxHealth = 0;

    /// Factors on incoming damage: 1 takes it in full, 0 not at all.
    double physicalWeakness = 1;
    double structuralWeakness = 1;
    double rageWeakness = 1;
    double pestulanceWeakness = 1;
    double cinderWeakness = 1;
    double deathWeakness = 1;

    /// A fraction added to the damage taken.
    double damageBonus = 0;
    /// A fraction added to the damage dealt.
    double projectileDamageBonus = 0;

    int armorRating = LIGHT;
    int armorPierceRating = LIGHT;
    bool invulnerable = false;
    /// Health may fall below 0, and the element never dies.
    bool bottomlessHealth = false;
};

/// An element's health, and all that decides how much damage it deals and takes.
class Entity : public LevelComponent, public EntityStats {
    PL_DECLARE_CLASS(Entity, LevelComponent);

public:
    /// The share of the damage that gets through. Classes beyond the five count as the nearest.
    static double armor(int armorPierceRating, int armorRating);

    double health() const { return health_; }
    /// Keeps it between 0 and `maxHealth`, and tells `onHealthUpdated`.
    void setHealth(double health);

    void setDamage(const Damage& damage) { static_cast<Damage&>(*this) = damage; }

    /// For data files, which name fields by text. An unknown name changes nothing.
    void setField(std::string_view name, double value);

    /// Hangs a buff on the element. Null when it carries one under that name already.
    Buff* buff(plType<Buff> type, plName linkName);

    PL_METHOD(void, onDealDamage)(LevelElement& attacker);

private:
    double damageFrom(const Entity& attacker) const;
    void onRecycle() override;

    double health_ = 0;
};
