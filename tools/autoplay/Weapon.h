#pragma once

#include "autoplay/Foe.h"
#include "core/data/SquadData.h"

namespace autoplay {

/// Kills a second, of one unit against one foe.
struct KillRate {
    /// On average over what is left of the foe's way.
    double onTheWay = 0;
    double atItsPost = 0;
};

/// What the player expects of one unit of a squad, from its pane and from having tried it.
class Weapon {
public:
    /// The share of a family's projectiles that hit.
    struct Knack {
        std::string_view linkPrefix;
        int projectiles = 1;
        double small = 0;
        double large = 0;
        double flying = 0;
    };

    explicit Weapon(const SquadData& squad);

    bool fights() const { return damage_.physical + damage_.structural + damage_.rage + damage_.cinder > 0; }
    bool collects() const { return collects_; }
    int commandPoints() const { return commandPoints_; }
    /// What keeping it firing asks of the hand: 0 for a unit that finds its own targets.
    double tapsPerSecond() const { return passive_ ? 0 : 1 / cycleSeconds_; }

    /// How many projectiles of one volley will hit the foe, once it is within reach.
    double hitsOn(const Foe& foe) const;
    KillRate killRate(const Foe& foe) const;

private:
    Knack knack_;
    /// Of one projectile.
    Damage damage_;
    int pierce_;
    SquadData::Range range_;
    double cycleSeconds_;
    int commandPoints_;
    bool passive_;
    bool collects_;
};

} // namespace autoplay
