#include "autoplay/Commander.h"

#include "core/profile/Profile.h"
#include "game/player/Player.h"
#include "game/player/Unit.h"
#include "platform/Clock.h"

namespace autoplay {
namespace {

constexpr double lookIntervalMs = 1000;
/// A unit takes seconds to get ready, so points are moved seldom, only for a clear gain, and for what will be by then.
constexpr double moveIntervalMs = 7000;
constexpr double perilWorthMoving = 0.75;
constexpr double lookAheadSeconds = 4;
/// The rest of the level counts for as much as this many of its foes.
constexpr double foesToCome = 4;

} // namespace

Commander::Commander(Hand& hand, Field& field)
    : hand_(hand), field_(field), scouting_(Scouting::of(Profile::current()->currentLevelXML()))
{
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

void Commander::reconsider()
{
    const std::vector<Foe> foes = foesToReckonWith();
    const bool pilesAhead = Field::pile() || std::ranges::any_of(field_.enemies(), [](const Sighting& enemy) {
                                return enemy.element->className() == "TrainingLootBarrel";
                            });

    std::deque<Crew> crews;
    std::vector<const Crew*> team;
    Muster::Units present;
    Muster::Units essential;
    for (const Station& station : field_.stations()) {
        team.push_back(&crews.emplace_back(station.weapon, foes, std::vector<int>(station.squad->units().size())));
        present.push_back(station.unitsOn());
        essential.push_back(pilesAhead && station.weapon.collects());
    }

    const Muster muster(team, foes, hand_.dexterity());
    const int points = static_cast<int>(Player::current()->totalCommandPoints());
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
