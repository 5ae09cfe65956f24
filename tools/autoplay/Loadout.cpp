#include "autoplay/Loadout.h"

#include "autoplay/Muster.h"
#include "core/profile/Profile.h"
#include "gui/warRoom/Categories.h"

namespace autoplay {
namespace {

/// Command points come with experience, and they can be moved, so this many times more units are of use.
constexpr double plannedCommandPoints = 1.3;
/// A fortress has to be this much sturdier than the best one owned to be worth buying.
constexpr double worthwhileUpgrade = 1.4;
/// On the scale of `Muster::thrift`, for the whole of the loot.
constexpr double worthOfTheLoot = 1;
constexpr double worthOfTheLootForItsMedal = 8;
constexpr int refinements = 3;

std::vector<int> pricesOf(const SquadData& squad)
{
    const int owned = Profile::current()->squadUnitsPurchased(squad.id());
    std::vector<int> prices(owned);
    for (int unit = owned; unit < squad.mostUnits(); ++unit)
        prices.push_back((unit == 0 ? squad.cost() : squad.unitCost(unit)).amount);
    return prices;
}

int priceOf(const CastleData& fortress)
{
    return Profile::current()->castlePurchased(fortress.id()) ? 0 : fortress.cost().amount;
}

CastleData sturdiestFortress()
{
    Profile& profile = *Profile::current();
    CastleData best;
    for (const CastleData& fortress : CastleData::all())
        if (profile.castlePurchased(fortress.id()) && fortress.health() > best.health())
            best = fortress;

    // A new fortress has new sockets to fill, for which about one battle's loot is kept back.
    const int spare = profile.getLoot() - Scouting::of(profile.currentLevelXML()).loot;
    for (const CastleData& fortress : CastleData::all())
        if (profile.castleUnlocked(fortress.id()) && priceOf(fortress) <= spare &&
            fortress.health() > best.health() * worthwhileUpgrade)
            best = fortress;
    return best;
}

bool fits(std::string_view socket, const SquadData& squad)
{
    return socket == anySquad || socket == squad.category();
}

/// Finds good squads for a fortress by trying every squad in every socket, a few times over.
class Recruiter {
public:
    Recruiter(const CastleData& fortress, const Loadout::Wishes& wishes, const Dexterity& dexterity)
        : scouting_(Scouting::of(profile_.currentLevelXML())), dexterity_(dexterity), sockets_(fortress.sockets()),
          gold_(profile_.getLoot() - priceOf(fortress)),
          commandPoints_(pl::toWhole(profile_.currentLevelXML().initialCP() * plannedCommandPoints) + 1),
          worthOfTheLoot_(wishes.cheapFortress ? worthOfTheLootForItsMedal : worthOfTheLoot)
    {
        loadout_.fortress = fortress.id();
        for (const SquadData& squad : SquadData::all()) {
            const Weapon weapon(squad);
            if (!profile_.squadUnlocked(squad.id()) || squad.unitCP() > profile_.currentLevelXML().initialCP())
                continue;
            if (weapon.collects() && scouting_.piles)
                berthCollector(squad);
            if (weapon.fights() && (!wishes.startingGear || squad.cost().amount == 0))
                recruits_.push_back({squad, Crew(weapon, scouting_.foes, pricesOf(squad)), squad.upkeep()});
        }
    }

    Loadout choose()
    {
        Team best{};
        double leastCost = costOf(best);
        for (int round = 0; round < refinements; ++round) {
            for (int socket = 0; socket < socketCount; ++socket) {
                for (const Recruit& recruit : recruits_) {
                    if (!fits(sockets_[socket], recruit.squad) || std::ranges::count(best, &recruit) > 0)
                        continue;
                    Team team = best;
                    team[socket] = &recruit;
                    if (const double cost = costOf(team); cost < leastCost)
                        std::tie(best, leastCost) = std::pair(team, cost);
                }
            }
        }

        const Muster::Units units = unitsOf(musterOf(best), best);
        for (int socket = 0, crew = 0; socket < socketCount; ++socket)
            if (const int count = best[socket] ? units[crew++] : 0)
                loadout_.sockets[socket] = {best[socket]->squad.id(), count};
        return loadout_;
    }

private:
    struct Recruit {
        SquadData squad;
        Crew crew;
        double share;
    };
    using Team = std::array<const Recruit*, socketCount>;

    /// The first collector on offer, which is the cheapest, gets the first socket that takes it.
    void berthCollector(const SquadData& squad)
    {
        const auto socket = std::ranges::find_if(sockets_, [&](std::string_view kind) { return fits(kind, squad); });
        if (socket != sockets_.end()) {
            scouting_.piles = false;
            loadout_.sockets[socket - sockets_.begin()] = {squad.id(), 1};
            *socket = closedSocket;
            gold_ -= pricesOf(squad).front();
            commandPoints_ -= squad.unitCP();
        }
    }

    Muster musterOf(const Team& team) const
    {
        std::vector<const Crew*> crews;
        for (const Recruit* recruit : team)
            if (recruit)
                crews.push_back(&recruit->crew);
        return {std::move(crews), scouting_.foes, dexterity_};
    }

    Muster::Units unitsOf(const Muster& muster, const Team& team) const
    {
        return muster.fill(Muster::Units(socketCount - std::ranges::count(team, nullptr)), commandPoints_, gold_);
    }

    double costOf(const Team& team) const
    {
        const Muster muster = musterOf(team);
        const Muster::Units units = unitsOf(muster, team);
        double shares = 0;
        for (const Recruit* recruit : team)
            shares += recruit ? recruit->share : 0;
        return std::log(muster.peril(units)) + Muster::thrift(muster.priceOf(units), gold_) + worthOfTheLoot_ * shares;
    }

    Profile& profile_ = *Profile::current();
    Scouting scouting_;
    Dexterity dexterity_;
    std::vector<std::string_view> sockets_;
    int gold_;
    int commandPoints_;
    double worthOfTheLoot_;
    std::vector<Recruit> recruits_;
    Loadout loadout_;
};

} // namespace

Loadout Loadout::choose(const Wishes& wishes, const Dexterity& dexterity)
{
    const CastleData fortress = wishes.startingGear    ? CastleData::all().front()
                                : wishes.cheapFortress ? CastleData::find(*wishes.cheapFortress)
                                                       : sturdiestFortress();
    return Recruiter(fortress, wishes, dexterity).choose();
}

} // namespace autoplay
