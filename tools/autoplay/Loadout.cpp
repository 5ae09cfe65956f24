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
/// On the same scale: what trying a squad of one's taste that one has never fielded is worth.
constexpr double worthOfANewSquad = 0.3;
/// A fortress with so many open sockets has room for two squads that fire at nothing.
constexpr int largeFortress = 5;
constexpr int helperUnits = 1;
constexpr int thriftWithHelpers = 3;
/// A squad of the player's taste is tried in so many battles, with so many units, before the estimate alone decides.
constexpr int trialBattles = 3;
constexpr int trialUnits = 2;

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
          worthOfTheLoot_(wishes.cheapFortress ? worthOfTheLootForItsMedal : worthOfTheLoot), wishes_(wishes)
    {
        loadout_.fortress = fortress.id();
        std::vector<SquadData> collectors;
        std::vector<SquadData> helpers;
        for (const SquadData& squad : SquadData::all()) {
            const Weapon weapon(squad);
            if (!profile_.squadUnlocked(squad.id()) || squad.unitCP() > profile_.currentLevelXML().initialCP())
                continue;
            if (weapon.collects())
                collectors.push_back(squad);
            if (serviceOf(squad) != Service::none && wishes.favour && suits(*wishes.favour, squad))
                helpers.push_back(squad);
            if (weapon.fights() && (!wishes.startingGear || squad.cost().amount == 0))
                recruits_.push_back({squad, Crew(weapon, scouting_.foes, pricesOf(squad)), squad.upkeep(),
                                     wishes.favour && suits(*wishes.favour, squad)});
        }
        // A player of a taste takes a collector of its taste, if there is one, and else the one it has used least.
        if (wishes.favour && std::ranges::any_of(collectors, [&](const SquadData& squad) {
                return suits(*wishes.favour, squad) && pricesOf(squad).front() <= gold_;
            }))
            std::erase_if(collectors, [&](const SquadData& squad) { return !suits(*wishes.favour, squad); });
        if (scouting_.piles && !collectors.empty())
            berthCollector(wishes.favour ? leastTried(collectors, anySquad).value_or(collectors.front())
                                         : collectors.front());
        berthHelpers(helpers);
    }

    Loadout choose()
    {
        std::array<bool, socketCount> keptForTheTaste = socketsKeptForTheTaste();
        Team best{};
        if (wishes_.keptSockets == socketCount)
            giveATrial(keptForTheTaste, best);

        double leastCost = costOf(best);
        refine(keptForTheTaste, best, leastCost);
        // A socket for which no squad of the taste is worth its price is filled as any other.
        if (std::ranges::any_of(keptForTheTaste, std::identity())) {
            for (int socket = 0; socket < socketCount; ++socket)
                keptForTheTaste[socket] &= best[socket] != nullptr;
            refine(keptForTheTaste, best, leastCost);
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
        bool tasteful;
    };
    using Team = std::array<const Recruit*, socketCount>;

    /// A socket that a squad of the player's taste fits, and that it can pay for, is kept for such squads. After
    /// defeats in the level, the player keeps only one.
    std::array<bool, socketCount> socketsKeptForTheTaste() const
    {
        std::array<bool, socketCount> kept{};
        for (int socket = 0, count = 0; socket < socketCount && count < wishes_.keptSockets; ++socket) {
            for (const Recruit& recruit : recruits_)
                kept[socket] |=
                    recruit.tasteful && fits(sockets_[socket], recruit.squad) && recruit.crew.prices.front() <= gold_;
            count += kept[socket];
        }
        return kept;
    }

    /// The first squad of its taste that the player has not yet given a fair trial gets one, where it fits.
    void giveATrial(const std::array<bool, socketCount>& keptForTheTaste, Team& team)
    {
        std::vector<const Recruit*> untried;
        for (const Recruit& recruit : recruits_)
            if (recruit.tasteful && timesFielded(recruit.squad) < trialBattles && recruit.crew.prices.front() <= gold_)
                untried.push_back(&recruit);
        std::ranges::stable_sort(untried, {}, [&](const Recruit* recruit) { return timesFielded(recruit->squad); });
        for (const Recruit* recruit : untried) {
            for (int socket = 0; socket < socketCount; ++socket) {
                if (keptForTheTaste[socket] && fits(sockets_[socket], recruit->squad)) {
                    std::tie(team[socket], tryingOut_[socket]) = std::pair(recruit, true);
                    return;
                }
            }
        }
    }

    /// Tries every squad in every socket that is not taken by a trial, a few times over, and keeps what lowers the
    /// cost.
    void refine(const std::array<bool, socketCount>& keptForTheTaste, Team& best, double& leastCost) const
    {
        for (int round = 0; round < refinements; ++round) {
            for (int socket = 0; socket < socketCount; ++socket) {
                for (const Recruit& recruit : recruits_) {
                    if (tryingOut_[socket] || !fits(sockets_[socket], recruit.squad) ||
                        std::ranges::count(best, &recruit) > 0 || (keptForTheTaste[socket] && !recruit.tasteful))
                        continue;
                    Team team = best;
                    team[socket] = &recruit;
                    if (const double cost = costOf(team); cost < leastCost)
                        std::tie(best, leastCost) = std::pair(team, cost);
                }
            }
        }
    }

    int timesFielded(const SquadData& squad) const
    {
        if (!wishes_.fielded)
            return 0;
        const auto found = wishes_.fielded->find(squad.id());
        return found != wishes_.fielded->end() ? found->second : 0;
    }

    bool aboard(const SquadData& squad) const
    {
        return std::ranges::any_of(loadout_.sockets,
                                   [&](const Loadout::Berth& berth) { return berth.squad == squad.id(); });
    }

    /// A squad that fires at nothing is bought only out of a full purse.
    bool affordable(const SquadData& squad) const { return pricesOf(squad).front() * thriftWithHelpers <= gold_; }

    /// Of those it can pay for and that pass the test, the one that it has fielded least, and of those the newest.
    template <typename Test>
    std::optional<SquadData> leastTriedOf(const std::vector<SquadData>& squads, Test passes) const
    {
        std::optional<SquadData> pick;
        for (const SquadData& squad : squads)
            if (passes(squad) && affordable(squad) && !aboard(squad) &&
                (!pick || timesFielded(squad) <= timesFielded(*pick)))
                pick = squad;
        return pick;
    }

    std::optional<SquadData> leastTried(const std::vector<SquadData>& squads, std::string_view socket) const
    {
        return leastTriedOf(squads, [&](const SquadData& squad) { return fits(socket, squad); });
    }

    /// The socket that takes the squad and the fewest others, or none.
    std::optional<std::size_t> socketFor(const SquadData& squad) const
    {
        std::optional<std::size_t> best;
        for (std::size_t socket = 0; socket < sockets_.size(); ++socket)
            if (fits(sockets_[socket], squad) && (!best || sockets_[*best] == anySquad))
                best = socket;
        return best;
    }

    void berth(const SquadData& squad, std::size_t socket, int units)
    {
        const std::vector<int> prices = pricesOf(squad);
        units = std::min(units, static_cast<int>(prices.size()));
        while (units > 1 && std::reduce(prices.begin(), prices.begin() + units) > gold_)
            --units;
        loadout_.sockets[socket] = {squad.id(), units};
        sockets_[socket] = closedSocket;
        gold_ -= std::reduce(prices.begin(), prices.begin() + units);
        commandPoints_ -= units * squad.unitCP();
    }

    /// A collector gets the first socket that takes it.
    void berthCollector(const SquadData& squad)
    {
        const auto socket = std::ranges::find_if(sockets_, [&](std::string_view kind) { return fits(kind, squad); });
        if (socket != sockets_.end() && pricesOf(squad).front() <= gold_) {
            scouting_.piles = false;
            berth(squad, socket - sockets_.begin(), 1);
        }
    }

    /// Squads that fire at nothing: research in every socket made for it, and a healer or a shield in one other
    /// socket, or two in a large fortress. A player of another taste gives such a squad of its taste one try.
    void berthHelpers(const std::vector<SquadData>& helpers)
    {
        const int open =
            static_cast<int>(std::ranges::count_if(sockets_, [](auto kind) { return kind != closedSocket; }));
        const bool helpful =
            wishes_.favour == Taste::healing || wishes_.favour == Taste::shields || wishes_.favour == Taste::research;
        int pointsLeft = std::max(2, commandPoints_ / 3);
        berthResearch(helpers, pointsLeft);

        const std::vector<SquadData> candidates = helpersForOtherSockets(helpers, helpful, open);
        int wanted = helpful ? (open >= largeFortress ? 2 : 1) : 0;
        if (!helpful && !candidates.empty())
            wanted = 1;
        for (; wanted > 0; --wanted) {
            const std::optional<SquadData> squad =
                leastTriedOf(candidates, [&](const SquadData& candidate) { return socketFor(candidate).has_value(); });
            if (!squad || pointsLeft < squad->unitCP())
                return;
            berthHelper(*squad, *socketFor(*squad), pointsLeft);
        }
    }

    void berthResearch(const std::vector<SquadData>& helpers, int& pointsLeft)
    {
        for (std::size_t socket = 0; socket < sockets_.size(); ++socket) {
            if (sockets_[socket] != "research")
                continue;
            if (const auto squad = leastTried(helpers, "research"); squad && pointsLeft >= squad->unitCP())
                berthHelper(*squad, socket, pointsLeft);
        }
    }

    /// Those that may go into the sockets that are still open: for a player of a helpful taste all of them, for any
    /// other only those it has never fielded, and only in a fortress with room to spare. Research that did not get a
    /// socket of its own needs one that takes any squad.
    std::vector<SquadData> helpersForOtherSockets(const std::vector<SquadData>& helpers, bool helpful, int open) const
    {
        std::vector<SquadData> chosen;
        for (const SquadData& squad : helpers)
            if (squad.category() != "research" || std::ranges::count(sockets_, anySquad) > 0)
                if (helpful || (timesFielded(squad) == 0 && open >= largeFortress - 1))
                    chosen.push_back(squad);
        return chosen;
    }

    void berthHelper(const SquadData& squad, std::size_t socket, int& pointsLeft)
    {
        berth(squad, socket, helperUnits);
        pointsLeft -= helperUnits * squad.unitCP();
    }

    Muster musterOf(const Team& team) const
    {
        std::vector<const Crew*> crews;
        for (const Recruit* recruit : team)
            if (recruit)
                crews.push_back(&recruit->crew);
        return {std::move(crews), scouting_.foes, dexterity_};
    }

    /// A squad that is being tried out gets a few units, as far as the purse allows.
    Muster::Units unitsOf(const Muster& muster, const Team& team) const
    {
        Muster::Units units;
        for (int socket = 0; socket < socketCount; ++socket) {
            if (!team[socket])
                continue;
            const std::vector<int>& prices = team[socket]->crew.prices;
            int count = tryingOut_[socket] ? std::min(trialUnits, static_cast<int>(prices.size())) : 0;
            while (count > 1 && std::reduce(prices.begin(), prices.begin() + count) > gold_)
                --count;
            units.push_back(count);
        }
        return muster.fill(std::move(units), commandPoints_, gold_);
    }

    double costOf(const Team& team) const
    {
        const Muster muster = musterOf(team);
        const Muster::Units units = unitsOf(muster, team);
        double shares = 0;
        for (const Recruit* recruit : team)
            shares += recruit ? recruit->share : 0;
        double novelty = 0;
        for (const Recruit* recruit : team)
            novelty += recruit && recruit->tasteful && timesFielded(recruit->squad) == 0 ? worthOfANewSquad : 0;
        return std::log(muster.peril(units)) + Muster::thrift(muster.priceOf(units), gold_) + worthOfTheLoot_ * shares -
               novelty;
    }

    Profile& profile_ = *Profile::current();
    Scouting scouting_;
    Dexterity dexterity_;
    std::vector<std::string_view> sockets_;
    int gold_;
    int commandPoints_;
    double worthOfTheLoot_;
    Loadout::Wishes wishes_;
    std::array<bool, socketCount> tryingOut_{};
    std::vector<Recruit> recruits_;
    Loadout loadout_;
};

/// Purchased squads come first in the war room, then those that are not, each in the order of the data.
std::vector<SquadData> asListed()
{
    Profile& profile = *Profile::current();
    std::vector<SquadData> squads;
    for (const SquadData& squad : SquadData::all())
        if (profile.squadUnlocked(squad.id()))
            squads.push_back(squad);
    std::ranges::stable_sort(squads, {}, [&](const SquadData& squad) { return !profile.squadPurchased(squad.id()); });
    return squads;
}

/// The newest fortress as soon as it can be paid for, else the last one bought.
int newcomersFortress()
{
    Profile& profile = *Profile::current();
    int fortress = 0;
    std::optional<CastleData> newest;
    for (const CastleData& castle : CastleData::all()) {
        if (profile.castlePurchased(castle.id()))
            fortress = castle.id();
        if (profile.castleUnlocked(castle.id()))
            newest = castle;
    }
    return newest && priceOf(*newest) <= profile.getLoot() ? newest->id() : fortress;
}

/// The squads in the order in which a newcomer tries them.
std::vector<SquadData> newcomersChoice()
{
    std::vector<SquadData> listed = asListed();
    // Anyone learns in the first battle with a pile that nothing moves on until it is collected.
    const auto collects = [](const SquadData& squad) { return Weapon(squad).collects(); };
    if (Scouting::of(Profile::current()->currentLevelXML()).piles)
        std::stable_partition(listed.begin(), listed.end(), collects);
    else
        std::erase_if(listed, collects);
    return listed;
}

/// Each open socket gets one unit, or as many as are owned, of the first squad that fits, is not aboard yet and can be
/// paid for.
void berthFirstThatFits(Loadout& loadout, const std::vector<SquadData>& listed, int& gold)
{
    const std::vector<std::string_view> sockets = CastleData::find(loadout.fortress).sockets();
    for (std::size_t socket = 0; socket < sockets.size(); ++socket) {
        for (const SquadData& squad : listed) {
            const bool aboard =
                std::ranges::any_of(loadout.sockets, [&](auto berth) { return berth.squad == squad.id(); });
            const int price = pricesOf(squad).front();
            if (sockets[socket] != closedSocket && fits(sockets[socket], squad) && !aboard && price <= gold) {
                loadout.sockets[socket] = {squad.id(),
                                           std::max(1, Profile::current()->squadUnitsPurchased(squad.id()))};
                gold -= price;
                break;
            }
        }
    }
}

/// What is left buys one more unit at a time, socket by socket, for as long as it lasts.
void buyUnitByUnit(Loadout& loadout, int gold)
{
    for (bool bought = true; bought;) {
        bought = false;
        for (Loadout::Berth& berth : loadout.sockets) {
            if (berth.squad == noSquad)
                continue;
            const std::vector<int> prices = pricesOf(SquadData::find(berth.squad));
            if (berth.units < std::ssize(prices) && prices[berth.units] <= gold) {
                gold -= prices[berth.units++];
                bought = true;
            }
        }
    }
}

Loadout shopAsANewcomer()
{
    Loadout loadout;
    loadout.fortress = newcomersFortress();
    int gold = Profile::current()->getLoot() - priceOf(CastleData::find(loadout.fortress));
    berthFirstThatFits(loadout, newcomersChoice(), gold);
    buyUnitByUnit(loadout, gold);
    return loadout;
}

} // namespace

Loadout Loadout::choose(const Wishes& wishes, const Dexterity& dexterity)
{
    if (wishes.newcomer)
        return shopAsANewcomer();
    const CastleData fortress = wishes.startingGear    ? CastleData::all().front()
                                : wishes.cheapFortress ? CastleData::find(*wishes.cheapFortress)
                                                       : sturdiestFortress();
    return Recruiter(fortress, wishes, dexterity).choose();
}

} // namespace autoplay
