#pragma once

#include "autoplay/Field.h"
#include "autoplay/Muster.h"

namespace autoplay {

/// Spends the command points, and moves them to other squads when what is on the field calls for it.
class Commander {
public:
    Commander(Hand& hand, Field& field, bool everySquadWorks = false);

    /// Makes one tap, on a squad or on a unit, and answers whether there was any to make.
    bool act();

private:
    std::vector<Foe> foesToReckonWith();
    Muster::Units essentialUnits(int commandPoints);
    void reconsider();
    bool adjust(bool switchingOn);

    Hand& hand_;
    Field& field_;
    Scouting scouting_;
    bool everySquadWorks_;
    /// How many units should be on, by station.
    Muster::Units wanted_;
    double nextLookMs_ = 0;
    double nextMoveMs_ = 0;
};

} // namespace autoplay
