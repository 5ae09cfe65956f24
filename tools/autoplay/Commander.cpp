#include "autoplay/Commander.h"

#include "autoplay/Taste.h"
#include "core/profile/Profile.h"
#include "game/player/Player.h"
#include "game/player/Unit.h"
#include "platform/Clock.h"

namespace autoplay {
namespace {

constexpr double lookIntervalMs = 1000;
/// A unit takes seconds to get ready, so points are moved seldom, only for a clear gain, and for what will be by then.
constexpr double moveIntervalMs = 7000;
constexpr double perilWorthMoving = 0.6;
constexpr double lookAheadSeconds = 4;
/// The rest of the level counts for as much as this many of its foes.
constexpr double foesToCome = 6;
/// The share of the command points that goes to squads that fire at nothing.
constexpr double shareOfTheHelpers = 0.34;

} // namespace

Commander::Commander(Hand& hand, Field& field, bool everySquadWorks)
    : hand_(hand), field_(field), scouting_(Scouting::of(Profile::current()->currentLevelXML())),
      everySquadWorks_(everySquadWorks)
{
    // Practice targets can wait until they are there.
    std::erase_if(scouting_.foes, [](const Foe& foe) { return foe.body.maxHealth <= 1; });
    for (Foe& foe : scouting_.foes)
        foe.menace *= foesToCome / scouting_.headCount;
}

bool Commander::act()
{
    if (adjust(false) || adjust(true))
        return true;
    if (platform::now() >= nextLookMs_) {
        nextLookMs_ = platform::now() + lookIntervalMs;
        reconsider();
    }
    return false;
}

std::vector<Foe> Commander::foesToReckonWith()
{
    std::vector<Foe> foes = scouting_.foes;
    for (auto [element, foe] : field_.enemies()) {
        const double ahead = foe.x + std::max(0.0, element->velX + LevelElement::levelSpeed()) * lookAheadSeconds;
        foe.x = foe.post ? std::max(foe.x, std::min(ahead, *foe.post)) : ahead;
        foes.push_back(foe);
    }
    return foes;
}

/// One unit for each thing that would otherwise hold the fortress for good: a pile, and the nearest foe at its post.
Muster::Units Commander::essentialUnits(int commandPoints)
{
    bool pilesAhead = Field::pile() != nullptr;
    std::optional<Foe> blocker;
    for (const auto& [element, foe] : field_.enemies()) {
        pilesAhead |= element->className() == "TrainingLootBarrel";
        if (LevelElement::levelSpeed() == 0 && foe.post && foe.wayLeft() == 0 && (!blocker || foe.x > blocker->x))
            blocker = foe;
    }

    const std::vector<Station>& stations = field_.stations();
    Muster::Units units;
    for (const Station& station : stations)
        units.push_back(pilesAhead && station.weapon.collects());
    if (blocker && !stations.empty()) {
        // A squad that is at work already saves the wait for another.
        const auto fitness = [&](const Station& station) {
            const double rate = station.weapon.killRate(*blocker).atItsPost;
            return std::tuple(rate > 0 && station.weapon.commandPoints() <= commandPoints, station.unitsOn() > 0, rate);
        };
        units[std::ranges::max_element(stations, {}, fitness) - stations.begin()] = 1;
    }

    // Menders, shields and research are wanted on from the start, since they take long to get ready, but they leave
    // most of the points to the squads that fight.
    int pointsLeft = commandPoints;
    for (std::size_t i = 0; i < stations.size(); ++i)
        pointsLeft -= units[i] * stations[i].weapon.commandPoints();
    int forHelpers = std::max(1, static_cast<int>(commandPoints * shareOfTheHelpers));
    for (std::size_t i = 0; i < stations.size(); ++i) {
        if (serviceOf(stations[i].squad->sxml()) == Service::none)
            continue;
        const int cost = std::max(1, stations[i].weapon.commandPoints());
        const int count =
            std::min({static_cast<int>(stations[i].squad->units().size()), forHelpers / cost, pointsLeft / cost});
        units[i] = std::max(units[i], count);
        forHelpers -= count * cost;
        pointsLeft -= count * cost;
    }
    for (std::size_t i = 0; i < stations.size() && everySquadWorks_; ++i) {
        if (const int cost = stations[i].weapon.commandPoints();
            units[i] == 0 && stations[i].weapon.fights() && cost <= pointsLeft) {
            units[i] = 1;
            pointsLeft -= cost;
        }
    }
    return units;
}

void Commander::reconsider()
{
    const std::vector<Foe> foes = foesToReckonWith();
    std::deque<Crew> crews;
    std::vector<const Crew*> team;
    Muster::Units present;
    for (const Station& station : field_.stations()) {
        team.push_back(&crews.emplace_back(station.weapon, foes, std::vector<int>(station.squad->units().size())));
        present.push_back(station.unitsOn());
    }

    const Muster muster(team, foes, hand_.dexterity());
    const int points = static_cast<int>(Player::current()->totalCommandPoints());
    const Muster::Units essential = essentialUnits(points);
    const Muster::Units afresh = muster.fill(essential, points);
    wanted_ = muster.fill(present, points);

    const bool lacksEssentials = !std::ranges::equal(wanted_, essential, std::greater_equal());
    const bool worthMoving = muster.peril(afresh) < perilWorthMoving * muster.peril(wanted_);
    if (lacksEssentials || (worthMoving && platform::now() >= nextMoveMs_)) {
        wanted_ = afresh;
        nextMoveMs_ = platform::now() + moveIntervalMs;
    }
}

bool Commander::adjust(bool switchingOn)
{
    for (std::size_t i = 0; i < wanted_.size(); ++i) {
        const Station& station = field_.stations()[i];
        const bool affordable = std::cmp_less_equal(station.weapon.commandPoints(), Player::current()->commandPoints());
        const int on = station.unitsOn();
        if (switchingOn ? on >= wanted_[i] || !affordable : on <= wanted_[i])
            continue;

        // Units are switched on from the left and off from the right.
        if (station.squad->selected())
            hand_.toggleUnit(switchingOn ? on : on - 1);
        else
            hand_.selectSquad(station.socket);
        return true;
    }
    return false;
}

} // namespace autoplay
