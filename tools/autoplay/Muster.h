#pragma once

#include "autoplay/Hand.h"
#include "autoplay/Weapon.h"

#include <span>

namespace autoplay {

/// A squad as it would do against a certain set of foes.
struct Crew {
    Crew(const Weapon& weapon, std::span<const Foe> foes, std::vector<int> unitPrices);

    int commandPoints;
    double tapsPerSecond;
    /// Of one unit, foe by foe.
    std::vector<KillRate> killRates;
    /// What it would cost to have each of its units: 0 for those that are owned.
    std::vector<int> prices;
};

/// The one judgement behind both shopping and spending command points: how many units of which squads should work.
class Muster {
public:
    /// By crew.
    using Units = std::vector<int>;

    Muster(std::vector<const Crew*> crews, std::span<const Foe> foes, const Dexterity& dexterity);

    /// How long the foes would live, each weighed by its menace. Lower is better, and a foe that nobody can hurt
    /// outweighs all others.
    double peril(const Units& units) const;

    /// Adds the most useful unit for as long as the command points and the gold last.
    Units fill(Units units, int commandPoints, int gold = 0) const;

    int commandPointsOf(const Units& units) const;
    int priceOf(const Units& units) const;

    /// What it is worth to keep that much of a purse, on the scale of the logarithm of `peril`.
    static double thrift(int price, int gold);

private:
    std::vector<const Crew*> crews_;
    std::span<const Foe> foes_;
    double tapsPerSecond_;
};

} // namespace autoplay
