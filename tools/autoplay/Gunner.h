#pragma once

#include "autoplay/Aim.h"
#include "autoplay/Hand.h"

namespace autoplay {

/// Fires the squads that are aimed by hand, always with the shot that does the most good.
class Gunner {
public:
    /// A patient gunner lets buildings and airships send out all their troops, for the sake of the kills.
    Gunner(Hand& hand, Field& field, bool patient) : hand_(hand), field_(field), patient_(patient) {}

    /// Makes one tap, on the field or on a squad, and answers whether there was any to make.
    bool act();

private:
    struct Shot {
        const Station* station;
        plHandle<LevelElement> target;
        Point aimPoint;
        double harm = 0;
        double landsAtMs = 0;
        double worth = 0;
    };

    std::optional<Shot> bestShot(const Station& station, const std::vector<Sighting>& enemies) const;
    double harmUnderway(const LevelElement& target) const;

    Hand& hand_;
    Field& field_;
    bool patient_;
    std::vector<Shot> inTheAir_;
};

} // namespace autoplay
