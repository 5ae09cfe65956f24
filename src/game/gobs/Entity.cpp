/*
 * Takes hits for an element and keeps its health. `onDealDamage` has `damageFrom` weigh the
 * attacker's figures against its own, lets `setHealth` bound and report the result, and then tells
 * either `onDie` or `onTakeDamage`.
 */
#include "game/gobs/Entity.h"

#include "game/level/Buff.h"
#include "game/utils/NamedFields.h"

#include <algorithm>

PL_DEFINE_CLASS(Entity);

namespace {

/// By how many classes the armour lies above the pierce.
constexpr double shareThroughArmor[] = {1, 0.75, 0.5, 0.25, 0.1};

// Converts a pointer to a member of the base `Damage` into one of `EntityStats`, the type that the
// table holds.
constexpr double EntityStats::*amount(double Damage::*type)
{
    return type;
}

constexpr NamedField<EntityStats> fields[] = {
    {"maxHealth", &EntityStats::maxHealth},
    {"physicalWeakness", &EntityStats::physicalWeakness},
    {"structuralWeakness", &EntityStats::structuralWeakness},
    {"rageWeakness", &EntityStats::rageWeakness},
    {"pestulanceWeakness", &EntityStats::pestulanceWeakness},
    {"cinderWeakness", &EntityStats::cinderWeakness},
    {"deathWeakness", &EntityStats::deathWeakness},
    {"physical", amount(&Damage::physical)},
    {"structural", amount(&Damage::structural)},
    {"rage", amount(&Damage::rage)},
    {"pestulance", amount(&Damage::pestulance)},
    {"cinder", amount(&Damage::cinder)},
    {"death", amount(&Damage::death)},
    {"damageBonus", &EntityStats::damageBonus},
    {"projectileDamageBonus", &EntityStats::projectileDamageBonus},
    {"armorRating", &EntityStats::armorRating},
    {"armorPierceRating", &EntityStats::armorPierceRating},
    {"invulnerable", &EntityStats::invulnerable},
    {"bottomlessHealth", &EntityStats::bottomlessHealth},
};

} // namespace

double Entity::armor(int armorPierceRating, int armorRating)
{
    const auto known = [](int rating) { return std::clamp<int>(rating, NONE, SUPERHEAVY); };
    // HEAVY armour (3) against LIGHT pierce (1) gives index 2, so half gets through. Pierce above
    // the armour gains nothing extra. The clamping keeps the index within the table, at 4 or less.
    return shareThroughArmor[std::max(0, known(armorRating) - known(armorPierceRating))];
}

void Entity::setHealth(double health)
{
    // Without `bottomlessHealth`, anything at or below 0 becomes exactly 0, which the test for
    // death relies on. Set `maxHealth` first: while it is 0, no health above 0 can be kept.
    health_ = health > 0 || bottomlessHealth ? std::min(health, maxHealth) : 0;
    tell(msg::onHealthUpdated, health_, maxHealth);
}

void Entity::setField(std::string_view name, double value)
{
    if (name == "health")
        setHealth(value);
    else
        setNamedField<EntityStats>(*this, fields, name, value);
}

Buff* Entity::buff(plType<Buff> type, plName linkName)
{
    return element().link().get(linkName) ? nullptr : &element().gob(linkName, type);
}

void Entity::onDealDamage(LevelElement& attacker)
{
    // Without the test for life, a further hit on a dead element would find its health at 0 and
    // tell `onDie` again.
    if (!element().alive() || invulnerable)
        return;
    const double damage = damageFrom(attacker.entity());
    setHealth(health_ - damage);
    if (health_ == 0 && !bottomlessHealth)
        tell(msg::onDie);
    else
        tell(msg::onTakeDamage, damage);
}

double Entity::damageFrom(const Entity& attacker) const
{
    // For example, 20 physical at weakness 1.5 weighs 30. A projectile bonus of 0.2, a damage
    // bonus of 0.5 and armour one class above the pierce make it 30 * 1.2 * 1.5 * 0.75 = 40.5.
    const double weighed = attacker.physical * physicalWeakness + attacker.structural * structuralWeakness +
                           attacker.rage * rageWeakness + attacker.pestulance * pestulanceWeakness +
                           attacker.cinder * cinderWeakness + attacker.death * deathWeakness;
    return weighed * (1 + attacker.projectileDamageBonus) * (1 + damageBonus) *
           armor(attacker.armorPierceRating, armorRating);
}

void Entity::onRecycle()
{
    static_cast<EntityStats&>(*this) = {};
    health_ = 0;
}
