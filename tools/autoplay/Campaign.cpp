/*
 * Plays the game from a new profile through its own screens, level after level, and reports how
 * each battle went. `play` lists the stages, fights the opening battle, then lets `nextStage` pick
 * and `attempt` play until no open stage is left unwon, and may replay stages for their medals.
 * `finishBattle` is the one place where results enter the campaign's state: the defeats, the
 * outcome and the tally of fielded squads that later choices of gear are given. With the ledger
 * on, the first pass also plays each battle in forked copies, with a cheaper squad in one socket,
 * to judge whether the dearer one was worth it.
 */
#include "autoplay/Campaign.h"

#include "autoplay/Rooms.h"
#include "core/flow/ScreenId.h"
#include "core/profile/Profile.h"
#include "drive/Newcomer.h"
#include "game/player/Player.h"
#include "playloom/pl.h"

#include <fmt/format.h>

#include <ostream>

#include <sys/wait.h>
#include <unistd.h>

namespace autoplay {
namespace {

/// Every defeat brings in some loot, so that each attempt is better armed than the last.
constexpr int mostDefeats = 8;
// With 0 or 1 defeats a stage is tried with the full wishes, with 2 to 7 only one socket is kept
// for them, and at 8 the campaign may give up.
constexpr int defeatsBeforeGivingWay = 2;

// Needs a selected profile, so nothing may call it before `play` has pressed the first profile
// button.
Profile& profile()
{
    return *Profile::current();
}

std::string describeGear()
{
    std::vector<std::string> squads;
    for (int socket = 0; socket < socketCount; ++socket)
        if (const int id = profile().socketSquadID(socket); id != noSquad)
            squads.push_back(fmt::format("{} {}", profile().squadUnitsPurchased(id), SquadData::find(id).title()));
    return fmt::format("  purse {:5}  {}: {}", profile().getLoot(), profile().currentCastleXML().title(),
                       fmt::join(squads, ", "));
}

} // namespace

std::string Campaign::Stage::name() const
{
    return fmt::format("{},{}", map.id(), node.id());
}

LevelData Campaign::Stage::level() const
{
    return Profile::levelXML(map.id(), node.id());
}

bool Campaign::Stage::open() const
{
    return profile().levelUnlocked(map.id(), node.id());
}

bool Campaign::Stage::won() const
{
    return profile().levelWon(map.id(), node.id());
}

Campaign::Medals Campaign::Stage::medals() const
{
    // The order is that of the fields of `Medals`: kills, loot, time. `reportBattle` unpacks them
    // in the same order.
    return {profile().levelKillsBadge(map.id(), node.id()), profile().levelLootBadge(map.id(), node.id()),
            profile().levelTimeBadge(map.id(), node.id())};
}

// `hand_` is built from `options_` because the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so `options_` has to be declared before `hand_`.
Campaign::Campaign(drive::Driver& driver, Options options, std::ostream& report)
    : options_(std::move(options)), report_(report), driver_(driver), hand_(driver, options_.dexterity, options_.seed),
      guide_(pl::create<Guide>())
{
}

bool Campaign::play()
{
    Guide::arriveAt(screenId::ProfileSelect, hand_);
    for (const MapData& map : MapData::all())
        for (const LevelNodeData& node : map.nodes())
            stages_.push_back({map, node});

    // A new profile goes straight into the first battle.
    hand_.press("profile0");
    finishBattle(stages_.front(), Tactics::plain);

    // The pointer leads into `stages_`, which must not grow or be reordered while an attempt uses
    // it.
    while (Stage* stage = nextStage()) {
        // `nextStage` prefers the fewest defeats, so when it answers a stage with 8, every other
        // open stage that is not won has at least 8 too.
        if (stage->defeats == mostDefeats)
            return false;
        Loadout::Wishes wishes = this->wishes();
        // A taste that has failed twice here gives way.
        if (stage->defeats >= defeatsBeforeGivingWay)
            wishes.keptSockets = 1;
        attempt(*stage, wishes, Tactics::plain);
    }
    // From here on `attempt` plays no copies and adds nothing to the ledger, so replays for medals
    // do not sway the verdict on a squad.
    firstPass_ = false;
    if (options_.replays > 0) {
        report_ << "first pass: " << summary() << '\n';
        collectMedals();
    }
    return true;
}

std::string Campaign::summary() const
{
    return fmt::format("won {} of {} levels, {} of {} medals, {} battles", std::ranges::count_if(stages_, &Stage::won),
                       stages_.size(), profile().getBadges(), 3 * stages_.size(), battles_);
}

std::string Campaign::ledger() const
{
    std::string text = "ledger:\n";
    int traps = 0;
    int fielded = 0;
    for (const SquadData& squad : SquadData::all()) {
        const std::vector<const Entry*> entries = entriesOf(squad.id());
        if (entries.empty()) {
            text += fmt::format("{:>3} {} ({}): never fielded\n", squad.id(), squad.title(), squad.category());
            continue;
        }
        ++fielded;
        const bool trap = isTrap(entries);
        traps += trap;
        text += describeSquad(squad, entries, trap);
        for (const Entry* entry : entries)
            text += describeBattle(*entry);
    }
    return text + fmt::format("{} of {} squads fielded, {} traps", fielded, SquadData::all().size(), traps);
}

// The pointers lead into `ledger_` and hold only until the next entry is added.
std::vector<const Campaign::Entry*> Campaign::entriesOf(int squad) const
{
    std::vector<const Entry*> entries;
    for (const Entry& entry : ledger_)
        if (entry.squad == squad)
            entries.push_back(&entry);
    return entries;
}

/// A squad is a trap when the cheapest of its kind, in its place, kept as much health and earned as many medals in
/// every battle in which it was fielded.
bool Campaign::isTrap(const std::vector<const Entry*>& entries)
{
    return std::ranges::all_of(entries, [](const Entry* entry) {
        return entry->standInOutcome && entry->standInOutcome->health >= entry->outcome.health &&
               entry->standInOutcome->medals >= entry->outcome.medals;
    });
}

std::string Campaign::describeSquad(const SquadData& squad, const std::vector<const Entry*>& entries, bool trap)
{
    int spent = 0;
    // Unit 0 costs the price of the squad and each later one its own price, so three units add up
    // to `cost()`, `unitCost(1)` and `unitCost(2)`.
    for (int unit = 0; unit < profile().squadUnitsPurchased(squad.id()); ++unit)
        spent += (unit == 0 ? squad.cost() : squad.unitCost(unit)).amount;
    int loot = 0;
    // An entry holds the loot of the whole battle, so squads that fought side by side are each
    // credited with the full sum.
    for (const Entry* entry : entries)
        loot += entry->outcome.loot;
    return fmt::format("{:>3} {} ({}): {} battles, loot {}, spent {}, {} loot a gold{}\n", squad.id(), squad.title(),
                       squad.category(), entries.size(), loot, spent,
                       spent > 0 ? fmt::format("{:.1f}", static_cast<double>(loot) / spent) : "free",
                       trap ? "  TRAP" : "");
}

std::string Campaign::describeBattle(const Entry& entry)
{
    std::string standIn = "no cheaper squad in its place";
    if (entry.standIn != noSquad)
        standIn = entry.standInOutcome ? fmt::format("{}: {}", SquadData::find(entry.standIn).title(),
                                                     describeOutcome(*entry.standInOutcome))
                                       : fmt::format("{}: the copy failed", SquadData::find(entry.standIn).title());
    return fmt::format("      {:>5}  {} units  {}, loot {:4}  | {}\n", entry.level, entry.units,
                       describeOutcome(entry.outcome), entry.outcome.loot, standIn);
}

std::string Campaign::describeOutcome(const Outcome& outcome)
{
    return outcome.stalled ? std::string("stalled, never won")
                           : fmt::format("{} medals, health {:3}%", outcome.medals, outcome.health);
}

/// A challenge is played as soon as it opens, and a level that was lost waits until the others have been tried.
Campaign::Stage* Campaign::nextStage()
{
    // Pairs compare by defeats first, and false sorts before true. An untried ordinary level (0,
    // true) thus goes before a challenge lost once (1, false), but after an untried challenge (0,
    // false).
    const auto rank = [](const Stage& stage) { return std::pair(stage.defeats, stage.node.type() != "challenge"); };
    // Stays null when each open stage is won, which ends the first pass. Among equals the strict
    // comparison keeps the earliest in map order.
    Stage* next = nullptr;
    for (Stage& stage : stages_)
        if (stage.open() && !stage.won() && (!next || rank(stage) < rank(*next)))
            next = &stage;
    return next;
}

/// Waiting for kills costs time, so a replay goes for one or the other. The best gear is not the best for every medal:
/// it costs loot, flattens huts before their goblins are out, and may be slow to get ready.
void Campaign::collectMedals()
{
    for (Stage& stage : stages_) {
        Loadout::Wishes cheap = wishes();
        cheap.cheapFortress = stage.fortress;
        // Replays take these in turn: with four replays the gear is the usual, the cheap fortress,
        // the starting gear, and the usual again.
        const Loadout::Wishes gears[] = {wishes(), cheap, {.startingGear = true}};
        // The medal is looked up before each replay, so one that is already held, even if won
        // while going for another, costs no further battle. The limit counts anew for each medal.
        const auto replayUntil = [&](bool Medals::*medal, Tactics tactics) {
            for (int replay = 0; replay < options_.replays && !(stage.medals().*medal); ++replay)
                attempt(stage, gears[replay % std::size(gears)], tactics);
        };
        replayUntil(&Medals::kills, Tactics::patient);
        replayUntil(&Medals::loot, Tactics::patient);
        replayUntil(&Medals::time, Tactics::plain);
    }
}

void Campaign::attempt(Stage& stage, const Loadout::Wishes& wishes, Tactics tactics)
{
    // The result screen of the last battle is still up. After a defeat the way to the map leads
    // back through the war room, after a victory it goes straight on.
    if (drive::Newcomer::screen() == screenId::Loss.text()) {
        hand_.press("prev");
        Guide::arriveAt(screenId::WarRoom, hand_);
        hand_.press("prev");
    } else {
        hand_.press("next");
    }
    Guide::arriveAt(screenId::MapRoom, hand_);
    pickLevel(hand_, stage.map, stage.node);
    hand_.press("next");

    Guide::arriveAt(screenId::WarRoom, hand_);
    learnTheWarRoom(hand_, guide_);
    const Loadout loadout = Loadout::choose(wishes, options_.dexterity);
    equip(hand_, loadout);
    // Compared with `Stage::name`, so the option has to be written as map and node with a comma
    // and no space, such as 2,5.
    tactics = stage.name() == options_.idleIn ? Tactics::idle : tactics;

    std::vector<std::pair<int, Loadout::Berth>> standIns;
    std::vector<std::optional<Outcome>> standInOutcomes;
    if (options_.ledger && firstPass_) {
        standIns = this->standIns(loadout);
        for (const auto& [socket, standIn] : standIns)
            standInOutcomes.push_back(playInACopy(stage, loadout, socket, standIn, tactics));
    }

    hand_.press("next");
    // The question whether a socket is meant to be empty.
    hand_.tryPress("yes");
    finishBattle(stage, tactics);

    if (options_.ledger && firstPass_) {
        for (int socket = 0; socket < socketCount; ++socket) {
            const Loadout::Berth berth = loadout.sockets[socket];
            if (berth.squad == noSquad)
                continue;
            // `outcome_` was set by `finishBattle` just above, and each squad aboard gets the same
            // one.
            Entry& entry = ledger_.emplace_back(Entry{stage.name(), berth.squad, berth.units, outcome_});
            for (std::size_t i = 0; i < standIns.size(); ++i)
                if (standIns[i].first == socket)
                    std::tie(entry.standIn, entry.standInOutcome) =
                        std::pair(standIns[i].second.squad, standInOutcomes[i]);
        }
    }
}

Loadout::Wishes Campaign::wishes() const
{
    return {.startingGear = options_.startingGear,
            .favour = options_.favour,
            .fielded = &fielded_,
            .newcomer = options_.newcomer};
}

/// The cheapest squad of the same kind that is not aboard already, with as many of the same units as the purse allows.
std::vector<std::pair<int, Loadout::Berth>> Campaign::standIns(const Loadout& loadout) const
{
    std::vector<std::pair<int, Loadout::Berth>> found;
    for (int socket = 0; socket < socketCount; ++socket) {
        const Loadout::Berth berth = loadout.sockets[socket];
        if (berth.squad == noSquad)
            continue;
        const SquadData fielded = SquadData::find(berth.squad);
        std::optional<SquadData> cheapest;
        for (const SquadData& squad : SquadData::all()) {
            const bool aboard =
                std::ranges::any_of(loadout.sockets, [&](auto other) { return other.squad == squad.id(); });
            if (squad.category() == fielded.category() && squad.cost().amount < fielded.cost().amount && !aboard &&
                profile().squadUnlocked(squad.id()) && squad.unitCP() <= profile().currentLevelXML().initialCP() &&
                (!cheapest || squad.cost().amount < cheapest->cost().amount))
                cheapest = squad;
        }
        if (!cheapest)
            continue;

        const int owned = profile().squadUnitsPurchased(cheapest->id());
        int units = std::min(berth.units, cheapest->mostUnits());
        const auto priceOf = [&](int count) {
            int price = 0;
            // Units already bought are free: with one owned, three units cost `unitCost(1)` and
            // `unitCost(2)`; with none owned, `cost()` comes on top.
            for (int unit = owned; unit < count; ++unit)
                price += (unit == 0 ? cheapest->cost() : cheapest->unitCost(unit)).amount;
            return price;
        };
        while (units > 1 && priceOf(units) > profile().getLoot())
            --units;
        if (priceOf(units) <= profile().getLoot())
            found.emplace_back(socket, Loadout::Berth{cheapest->id(), units});
    }
    return found;
}

/// Plays the battle in a copy of this process, which answers through a pipe and is gone by the time this returns.
std::optional<Campaign::Outcome> Campaign::playInACopy(const Stage& stage, Loadout loadout, int socket,
                                                       Loadout::Berth standIn, Tactics tactics)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    // Text still in the buffer would otherwise exist in both processes and could be written twice.
    report_.flush();
    const pid_t copy = fork();
    if (copy == 0) {
        close(pipeEnds[0]);
        Outcome outcome;
        try {
            // Changes only the child's memory. The loadout and the game of the parent stay as they
            // were for the real battle.
            loadout.sockets[socket] = standIn;
            equip(hand_, loadout);
            hand_.press("next");
            hand_.tryPress("yes");
            outcome = outcomeOf(stage, fightAndTell(tactics));
        } catch (const std::exception&) {
            // A battle that never ends is never won.
            outcome.stalled = true;
        }
        // The bytes are sent as they lie in memory, so `Outcome` must stay free of pointers and
        // owning members. `_exit` ends the child without running the destructors and exit handlers
        // it took over from the parent.
        const int code = write(pipeEnds[1], &outcome, sizeof outcome) == sizeof outcome ? EXIT_SUCCESS : EXIT_FAILURE;
        _exit(code);
    }
    // While the parent held this end open, a child that died without an answer would leave the
    // read below waiting forever. Closed, the read comes back with 0 bytes and the outcome counts
    // as not heard.
    close(pipeEnds[1]);
    Outcome outcome;
    const bool heard = copy > 0 && read(pipeEnds[0], &outcome, sizeof outcome) == sizeof outcome;
    close(pipeEnds[0]);
    int status = 0;
    // Collects the ended child, which would otherwise remain as a zombie. If the fork failed there
    // is none to read from or wait for.
    if (copy > 0)
        waitpid(copy, &status, 0);
    return heard ? std::optional(outcome) : std::nullopt;
}

bool Campaign::fightAndTell(Tactics tactics)
{
    // Not by the health that is left: a fortress may win with less than a whole point of it.
    const int victories = driver_.timesShouted("GameWin");
    // The shouts add up over the whole run, so only a rise counts as a win: 3 before and 4 after
    // is one, 3 and 3 is not.
    fight(hand_, guide_, tactics, options_.favour.has_value());
    return driver_.timesShouted("GameWin") > victories;
}

Campaign::Outcome Campaign::outcomeOf(const Stage& stage, bool won)
{
    const Player& player = *Player::current();
    const LevelData level = stage.level();
    // Health is a percentage cut to a whole number: 45 of 400 gives 4500 / 400 = 11. Negative
    // health counts as 0, and a maximum of 0 is taken as 1 to avoid dividing by it.
    Outcome outcome{.won = won,
                    .health = 100 * std::max(0, player.health) / std::max(1, player.maxHealth),
                    .loot = won ? player.gameWinLoot() : player.gameLoseLoot()};
    const int time = pl::toWhole(player.gameTime);
    const int kills = pl::toWhole(player.killCount());
    // Each goal met adds 1, and a goal the level does not set adds 0. With goals of 30 kills, 200
    // loot and time 120, a win with 30 kills, 180 loot and time 125 earns 1 medal.
    if (outcome.won)
        outcome.medals = (level.killsGoal() && kills >= *level.killsGoal()) +
                         (level.lootGoal() && outcome.loot >= *level.lootGoal()) +
                         (level.timeGoal() && time <= *level.timeGoal());
    return outcome;
}

void Campaign::finishBattle(Stage& stage, Tactics tactics)
{
    // Has to be read before the fight, since a win changes what the profile answers.
    const bool wonBefore = stage.won();
    const bool won = fightAndTell(tactics);
    Guide::arriveAt(won ? screenId::Victory : screenId::Loss, hand_);

    ++battles_;
    outcome_ = outcomeOf(stage, won);
    for (int socket = 0; socket < socketCount; ++socket)
        if (const int id = profile().socketSquadID(socket); id != noSquad)
            ++fielded_[id];
    stage.defeats += !won;
    // Replays after the first win leave it alone, so `collectMedals` finds the fortress that won
    // the stage.
    if (!wonBefore)
        stage.fortress = profile().currentCastleID();
    reportBattle(stage, won);
}

void Campaign::reportBattle(const Stage& stage, bool won)
{
    const Player& player = *Player::current();
    // These are the medals the profile holds for the stage, including those from earlier battles,
    // whereas `outcome_` counts this battle alone.
    const auto [kills, loot, time] = stage.medals();
    report_ << fmt::format("map {} level {:>2}  {:4}  time {:3}  kills {:3}  loot {:4}  health {:3}%  medals {}{}{}{}",
                           stage.map.id(), stage.node.id(), won ? "won" : "lost", pl::toWhole(player.gameTime),
                           player.killCount(), won ? player.gameWinLoot() : player.gameLoseLoot(),
                           100 * player.health / player.maxHealth, kills ? 'K' : '-', loot ? 'L' : '-',
                           time ? 'T' : '-', options_.showGear ? describeGear() : "")
            << (options_.aside ? options_.aside() : "") << std::endl;
}

} // namespace autoplay
