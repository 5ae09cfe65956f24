#include "core/Scene.h"
#include "drive/Veteran.h"
#include "game/Messages.h"
#include "game/player/Player.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <random>
#include <sstream>

namespace {

/// A level, and how many levels the player who plays it has won before.
struct Course {
    std::string_view name;
    std::string_view map;
    std::string_view level;
    int levelsWonBefore;

    friend void PrintTo(const Course& course, std::ostream* out) { *out << course.name; }
};

constexpr Course courses[] = {
    {"TollRoad", "0", "4", 3},
    {"SecondMap", "1", "12", 23},
    {"ThirdMap", "2", "7", 39},
    // The most triggers and sub-triggers of all.
    {"Busiest", "2", "13", 45},
};

/// A pause in the gap after a tick of the battle, so far into the gap, for so long.
struct Pause {
    int afterTick = 0;
    double offsetMs = 0;
    double lengthMs = 0;
};

/// What the player saw and heard of the battle, and how it stood at the end.
struct Outcome {
    std::vector<std::string> heard;
    int health = 0;
    int kills = 0;
    double loot = 0;
    /// How long the battle lasted, in ticks.
    int ticks = 0;
};

constexpr int ticksPerSecond = 30;
constexpr int longestBattleTicks = 240 * ticksPerSecond;
/// How long a card stays up before the player taps it away, in ticks of the clock.
constexpr int cardTicks = 40;
/// When the script opens a card.
constexpr int cardTick = 20;
constexpr int cardEvery = 300;
/// How long a news tab takes to come back after the pause menu, with room to spare.
constexpr int tabReturnTicks = 45;
/// Taps come in the first part of the gap between two ticks, pauses later.
constexpr int latestTapMs = 14;

/// Said by the pauses themselves and by the interface around them, not by the battle.
bool aboutThePause(std::string_view shout)
{
    constexpr std::string_view pauseWords[] = {
        "PauseGame",        "ResumeGame",          "PausePlay",           "ResumePlay",      "ShowPauseMenu",
        "SuspendPauseGame", "ScreenButtonClicked", "UnitRechargeUpdated", "PauseMenuClosed",
    };
    const std::string_view name = shout.substr(0, shout.find(' '));
    return std::ranges::find(pauseWords, name) != std::end(pauseWords);
}

/// The line with its numbers to four places. A tween follows the display's clock, whose times after a pause carry
/// other rounding errors, so an airship can be a few billionths of a unit off; a tick early is a whole unit.
std::string roughly(std::string_view line)
{
    std::istringstream words{std::string(line)};
    std::string word;
    std::string rough;
    while (words >> word) {
        char* end = nullptr;
        const double number = std::strtod(word.c_str(), &end);
        rough +=
            (rough.empty() ? "" : " ") + (*end == '\0' && end != word.c_str() ? fmt::format("{:.4f}", number) : word);
    }
    return rough;
}

/// A whole level played by the same taps with and without pauses, which must not change the battle.
class PausedLevel : public GameTest, public testing::WithParamInterface<Course> {
protected:
    /// Plays the level by a fixed script of taps until it is won or lost, four minutes at most, paused as the list
    /// says.
    Outcome play(const std::vector<Pause>& pauses)
    {
        start();
        EXPECT_TRUE(game->until("StartPlay")) << GetParam().name;
        traced_.str({});
        traced_.clear();

        auto pause = pauses.begin();
        int cardUp = 0;
        int tick = 0;
        while (tick < longestBattleTicks && game->timesShouted("GameWin") + game->timesShouted("GameLose") == 0) {
            if (!held()) {
                cardUp = 0;
                act(tick);
            } else if (plGlobalsT::isTrue(key::popPause) && ++cardUp > cardTicks && !game->press("okay")) {
                ADD_FAILURE() << "a card that cannot be tapped away";
            }
            for (; pause != pauses.end() && pause->afterTick == tick; ++pause)
                hold(*pause);
            if (nextTick())
                ++tick;
        }

        Outcome outcome;
        std::string line;
        bool held = false;
        while (std::getline(traced_, line)) {
            const std::string_view seen = std::string_view(line).substr(9);
            held = seen == holding || (held && seen != letGo);
            if (!held && ((seen.starts_with("shout ") && !aboutThePause(seen.substr(6))) || seen.starts_with("sound ")))
                outcome.heard.push_back(roughly(seen));
        }
        const Player& player = *Player::current();
        outcome.health = player.health;
        outcome.kills = player.killCount();
        outcome.loot = player.income();
        outcome.ticks = tick;
        return outcome;
    }

    /// About 25 pauses at random ticks of a battle so long, some shorter than a tick and some of seconds.
    static std::vector<Pause> randomPauses(unsigned seed, int ticks)
    {
        std::mt19937 chance(seed);
        std::uniform_int_distribution<int> anyTick(0, ticks - 1);
        std::uniform_real_distribution<double> anyOffset(latestTapMs, plTime::tickMs - 0.5);
        std::uniform_real_distribution<double> anyLength(1, 3000);
        std::vector<Pause> pauses;
        for (int n = 0; n < 25; ++n) {
            int afterTick = anyTick(chance);
            // The pause menu puts the news tabs away, and they take a second to slide back: a tap of the script on
            // one in that time would miss it, and the pause would change what the script does. Such a pause comes
            // just after the tap instead.
            if (const int beforeCard = (cardTick - afterTick % cardEvery + cardEvery) % cardEvery;
                beforeCard > 0 && beforeCard <= tabReturnTicks)
                afterTick += beforeCard;
            pauses.push_back({afterTick, anyOffset(chance), n % 5 == 0 ? 1 + n % 7 : anyLength(chance)});
        }
        // And while the script's first cards are up: there is news for one from the second on.
        for (int card = 1; card <= 3; ++card)
            pauses.push_back({cardTick + card * cardEvery, anyOffset(chance), anyLength(chance)});
        std::ranges::sort(pauses, {}, &Pause::afterTick);
        return pauses;
    }

private:
    void start()
    {
        const Course& course = GetParam();
        platform::HeadlessOptions options{.width = 1280, .height = 720};
        options.saveFolder = saves.path();
        game.reset();
        EXPECT_THAT(pl::takeFaults(), testing::IsEmpty());
        {
            const drive::Veteran player(course.levelsWonBefore, 1);
            platform::HeadlessHost host(options);
            player.moveInto(host);
        }
        game.emplace(options, &traced_);
        ASSERT_TRUE(game->awaitScreen("ProfileSelect"));
        pl::shout(msg::SelectProfile, drive::Veteran::slot);
        Profile::current()->selectLevel(course.map, course.level);
        flow().showScreen(screenId::PlayLoader);
    }

    /// The script, by the ticks of the battle: a shot every third of a second, now and then a squad picked and a unit
    /// switched on or off, and every ten seconds the news of a goblin or a tip opened, whose card holds the battle.
    void act(int tick)
    {
        waitInTheGap(3 + tick % (latestTapMs - 2));
        if (tick % cardEvery == cardTick) {
            (void)game->press(tick / cardEvery % 2 == 0 ? "beastiaryPopupIndicator.activate"
                                                        : "tipPopupIndicator.activate");
        } else if (tick % 60 == 30) {
            (void)game->press("HUDSquad.button", tick / 60 % 4);
        } else if (tick % 60 == 45) {
            (void)game->press("HUDUnit.button", tick / 240 % 3);
        } else if (tick % 10 == 0) {
            const double x = 700 + 97 * (tick % 13);
            game->tap(drive::Driver::toWindow(layer::hs_input, {x, 1000 - 11.0 * (tick % 7)}));
        }
    }

    /// A pause by the player's pause button, or where that is not to be had, by a help overlay. Where a card holds
    /// the battle already, it stays up so much longer.
    void hold(const Pause& pause)
    {
        waitInTheGap(pause.offsetMs);
        // The interface's clicks and slides while the battle is held are no part of it.
        traced_ << fmt::format("{:8} {}\n", "", holding);
        const bool byCard = held();
        const bool byButton = !byCard && game->press("pauset");
        if (!byCard && !byButton)
            pl::shout(msg::PauseGame);
        game->wait(pause.lengthMs);
        if (byButton && !game->press("resumeTouch"))
            ADD_FAILURE() << "a pause menu without its way back";
        if (!byCard && !byButton)
            pl::shout(msg::ResumeGame);
        traced_ << fmt::format("{:8} {}\n", "", letGo);
    }

    static bool held()
    {
        const plElement* level = plGlobalsT::get(key::currentLevel);
        return !level || level->paused();
    }

    /// Lets time pass until so long after the last tick of the clock.
    void waitInTheGap(double sinceTickMs)
    {
        game->wait(std::max(0.0, plTime::lastTickMs() + sinceTickMs - platform::now()));
    }

    /// Lets time pass to the next tick of the clock, and answers whether it was one of the battle.
    bool nextTick()
    {
        const bool battle = !held();
        const double last = plTime::lastTickMs();
        game->host().advanceUntil([&] { return plTime::lastTickMs() != last; }, 2 * plTime::tickMs);
        return battle;
    }

    static constexpr std::string_view holding = "pause by the player";
    static constexpr std::string_view letGo = "resume by the player";

    std::stringstream traced_;
};

TEST_P(PausedLevel, FightsTheSameBattleHoweverItIsPaused)
{
    const Outcome straight = play({});
    const Outcome paused = play(randomPauses(GetParam().levelsWonBefore, straight.ticks));

    ASSERT_GT(straight.heard.size(), 100U);
    const auto firstDifference = std::ranges::mismatch(straight.heard, paused.heard);
    EXPECT_TRUE(firstDifference.in1 == straight.heard.end() && firstDifference.in2 == paused.heard.end())
        << "from line " << firstDifference.in1 - straight.heard.begin()
        << " on: " << (firstDifference.in1 != straight.heard.end() ? *firstDifference.in1 : "the end") << " against "
        << (firstDifference.in2 != paused.heard.end() ? *firstDifference.in2 : "the end");
    EXPECT_EQ(paused.health, straight.health);
    EXPECT_EQ(paused.kills, straight.kills);
    EXPECT_EQ(paused.loot, straight.loot);
    EXPECT_EQ(paused.ticks, straight.ticks);
}

INSTANTIATE_TEST_SUITE_P(, PausedLevel, testing::ValuesIn(courses), testing::PrintToStringParamName());

} // namespace
