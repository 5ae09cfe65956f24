#include "autoplay/Campaign.h"

#include "autoplay/Rooms.h"
#include "core/flow/ScreenId.h"
#include "core/profile/Profile.h"
#include "drive/Newcomer.h"
#include "game/player/Player.h"
#include "playloom/pl.h"

#include <fmt/format.h>

#include <ostream>

namespace autoplay {
namespace {

/// Every defeat brings in some loot, so that each attempt is better armed than the last.
constexpr int mostDefeats = 8;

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
    return {profile().levelKillsBadge(map.id(), node.id()), profile().levelLootBadge(map.id(), node.id()),
            profile().levelTimeBadge(map.id(), node.id())};
}

Campaign::Campaign(drive::Driver& driver, Options options, std::ostream& report)
    : options_(std::move(options)), report_(report), hand_(driver, options_.dexterity, options_.seed),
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

    while (Stage* stage = nextStage()) {
        if (stage->defeats == mostDefeats)
            return false;
        attempt(*stage, {.startingGear = options_.startingGear}, Tactics::plain);
    }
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

/// A challenge is played as soon as it opens, and a level that was lost waits until the others have been tried.
Campaign::Stage* Campaign::nextStage()
{
    const auto rank = [](const Stage& stage) { return std::pair(stage.defeats, stage.node.type() != "challenge"); };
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
        const Loadout::Wishes gears[] = {{}, {.cheapFortress = stage.fortress}, {.startingGear = true}};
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
    equip(hand_, Loadout::choose(wishes, options_.dexterity));
    hand_.press("next");
    // The question whether a socket is meant to be empty.
    hand_.tryPress("yes");
    finishBattle(stage, stage.name() == options_.idleIn ? Tactics::idle : tactics);
}

void Campaign::finishBattle(Stage& stage, Tactics tactics)
{
    const bool wonBefore = stage.won();
    fight(hand_, guide_, tactics);
    const bool won = Player::current()->health > 0;
    Guide::arriveAt(won ? screenId::Victory : screenId::Loss, hand_);

    ++battles_;
    stage.defeats += !won;
    if (!wonBefore)
        stage.fortress = profile().currentCastleID();
    reportBattle(stage, won);
}

void Campaign::reportBattle(const Stage& stage, bool won)
{
    const Player& player = *Player::current();
    const auto [kills, loot, time] = stage.medals();
    report_ << fmt::format("map {} level {:>2}  {:4}  time {:3}  kills {:3}  loot {:4}  health {:3}%  medals {}{}{}{}",
                           stage.map.id(), stage.node.id(), won ? "won" : "lost", pl::toWhole(player.gameTime),
                           player.killCount(), won ? player.gameWinLoot() : player.gameLoseLoot(),
                           100 * player.health / player.maxHealth, kills ? 'K' : '-', loot ? 'L' : '-',
                           time ? 'T' : '-', options_.showGear ? describeGear() : "")
            << std::endl;
}

} // namespace autoplay
