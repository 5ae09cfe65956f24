#pragma once

#include "core/data/LevelData.h"
#include "game/gobs/Entity.h"

namespace autoplay {

/// What the player makes of an enemy, from its bestiary card and from having watched it.
struct Foe {
    /// Its health is `maxHealth`, which for one on the field is what it has left.
    EntityStats body;
    /// How much it matters that it dies soon, where a lone goblin is about 1.
    double menace = 1;
    bool flies = false;
    /// Hard to miss.
    bool large = false;
    double x = 0;
    /// Where it stays until it is killed. Nothing for one that goes by.
    std::optional<double> post;

    /// One that is about to enter the field.
    static Foe ofClass(std::string_view enemyClass);

    /// To its post, or else to the fortress, in design units.
    double wayLeft() const;
    /// What one hit takes off.
    double harmFrom(const Damage& damage, int pierce) const;
};

/// What lies ahead in a level.
struct Scouting {
    /// One of each kind, as menacing as all of that kind together.
    std::vector<Foe> foes;
    int headCount = 0;
    int loot = 0;
    /// Whether it takes a collector to get through.
    bool piles = false;

    static Scouting of(const LevelData& level);
};

} // namespace autoplay
