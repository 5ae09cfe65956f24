#include "autoplay/Muster.h"

#include <numeric>

namespace autoplay {
namespace {

/// How long a foe counts as living if nobody shoots at it.
constexpr double stayersLifeSeconds = 300;
constexpr double passersLifeSeconds = 80;
/// Of the fire that a stayer takes, the share that it takes at its post when it has the whole field to cross first.
constexpr double fireAtPost = 0.1;
/// Any stayer may get to its post, and if nobody reaches it there, the battle never ends.
constexpr double stalemateSeconds = 3000;
constexpr double chanceOfArriving = 0.02;
/// Spending everything has to cut the peril by about this share.
constexpr double worthOfAPurse = 0.3;

double lifeOf(const Foe& foe, KillRate rate)
{
    if (!foe.post)
        return 1 / (1 / passersLifeSeconds + rate.onTheWay);
    const double overall =
        std::lerp(rate.atItsPost, rate.onTheWay, (1 - fireAtPost) * std::min(1.0, foe.wayLeft() / *foe.post));
    return 1 / (1 / stayersLifeSeconds + overall) + chanceOfArriving / (1 / stalemateSeconds + rate.atItsPost);
}

} // namespace

Crew::Crew(const Weapon& weapon, std::span<const Foe> foes, std::vector<int> unitPrices)
    : commandPoints(weapon.commandPoints()), tapsPerSecond(weapon.tapsPerSecond()), prices(std::move(unitPrices))
{
    for (const Foe& foe : foes)
        killRates.push_back(weapon.killRate(foe));
}

Muster::Muster(std::vector<const Crew*> crews, std::span<const Foe> foes, const Dexterity& dexterity)
    : crews_(std::move(crews)), foes_(foes), tapsPerSecond_(1000 / dexterity.tapMs)
{
}

double Muster::peril(const Units& units) const
{
    // Units that are aimed by hand begin to wait for it well before it is busy all the time.
    double taps = 0;
    for (std::size_t crew = 0; crew < crews_.size(); ++crew)
        taps += units[crew] * crews_[crew]->tapsPerSecond;
    const double load = taps / tapsPerSecond_;
    const double attention = 1 / std::sqrt(1 + 1.5 * load * load);

    double total = 0;
    for (std::size_t foe = 0; foe < foes_.size(); ++foe) {
        KillRate rate;
        for (std::size_t crew = 0; crew < crews_.size(); ++crew) {
            const double working = units[crew] * (crews_[crew]->tapsPerSecond > 0 ? attention : 1);
            rate.onTheWay += working * crews_[crew]->killRates[foe].onTheWay;
            rate.atItsPost += working * crews_[crew]->killRates[foe].atItsPost;
        }
        total += foes_[foe].menace * lifeOf(foes_[foe], rate);
    }
    return total;
}

Muster::Units Muster::fill(Units units, int commandPoints, int gold) const
{
    int pointsLeft = commandPoints - commandPointsOf(units);
    int goldLeft = gold - priceOf(units);
    while (true) {
        const double before = peril(units);
        std::optional<std::size_t> best;
        double bestGain = 0;
        for (std::size_t i = 0; i < crews_.size(); ++i) {
            const Crew& crew = *crews_[i];
            if (units[i] == std::ssize(crew.prices) || crew.commandPoints > pointsLeft ||
                crew.prices[units[i]] > goldLeft)
                continue;
            const int price = crew.prices[units[i]++];
            const double gain = (std::log(before / peril(units)) - thrift(price, gold)) / crew.commandPoints;
            --units[i];
            if (gain > bestGain)
                std::tie(best, bestGain) = std::pair(i, gain);
        }
        if (!best)
            return units;
        pointsLeft -= crews_[*best]->commandPoints;
        goldLeft -= crews_[*best]->prices[units[*best]++];
    }
}

int Muster::commandPointsOf(const Units& units) const
{
    return std::transform_reduce(units.begin(), units.end(), crews_.begin(), 0, std::plus(),
                                 [](int count, const Crew* crew) { return count * crew->commandPoints; });
}

int Muster::priceOf(const Units& units) const
{
    return std::transform_reduce(
        units.begin(), units.end(), crews_.begin(), 0, std::plus(),
        [](int count, const Crew* crew) { return std::reduce(crew->prices.begin(), crew->prices.begin() + count); });
}

double Muster::thrift(int price, int gold)
{
    return worthOfAPurse * price / std::max(gold, 1);
}

} // namespace autoplay
