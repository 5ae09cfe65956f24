#pragma once

#include "autoplay/Field.h"
#include "autoplay/Hand.h"

namespace autoplay {

/// Looks after the fortress with the squads that fire at nothing: mends it when it is hurt, and raises a shield or
/// sets off flak when the goblins' missiles are about to land.
class Warden {
public:
    Warden(Hand& hand, Field& field) : hand_(hand), field_(field) {}

    /// Makes one tap, on a squad or on the field, and answers whether there was any to make.
    bool act();

private:
    /// Where the tap goes, or nothing when this station has nothing to do now.
    std::optional<Point> call(const Station& station) const;

    Hand& hand_;
    Field& field_;
};

} // namespace autoplay
