/*
 * Plays a game in moods, each a weighted choice of deeds kept up for a stretch of game time. After
 * each deed the game is checked for faults, and a state new to the tally, or a rare throw, sets
 * off a proof in a forked process that the map can be reached. The fork keeps the game in memory
 * untouched, but the save folder is shared and has to be put back by hand. Now and then the game
 * is launched anew on the same saves.
 */
#include "monkey/Monkey.h"

#include "drive/Veteran.h"
#include "monkey/WayHome.h"

#include <fmt/format.h>

#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

namespace monkey {

using drive::Driver;

/// Evenly mixed deeds would never see a battle out, nor hit a fade twice, so the monkey keeps to one mood for a while.
struct Monkey::Mood {
    struct Urge {
        void (Hands::*deed)();
        int weight;
    };

    int longestSeconds;
    int longestRestMs;
    std::vector<Urge> urges;
};

namespace {

constexpr int levelCount = 48;
constexpr int moodsPerRestart = 25;
constexpr int deedsPerSpotCheck = 200;

void failOnFaults()
{
    if (const auto faults = Driver::takeFaults(); !faults.empty())
        throw Failure("fault: " + faults.front());
}

/// Runs `trial` in a copy of this process and answers whether it came to its end.
bool survivesInACopy(const std::function<void()>& trial)
{
    // Text still in the buffer would be copied along with the process and could be printed twice.
    std::cout.flush();
    const pid_t copy = fork();
    if (copy == 0) {
        try {
            trial();
            // Ends the copy without running destructors or exit handlers, so it neither returns
            // into the caller's play nor tidies up what belongs to the parent.
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            _exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    // A status of zero means a normal exit with success. A crash by signal, a failed fork and a
    // failed wait all count as not surviving.
    return copy > 0 && waitpid(copy, &status, 0) == copy && status == 0;
}

} // namespace

Monkey::Monkey(std::uint64_t seed, Tally& tally, std::ostream* diary) : dice_(seed), tally_(tally), diary_(diary)
{
    if (seed % 2 == 0) {
        const drive::Veteran veteran(dice_.between(1, levelCount), seed);
        // This host lives only within the block, so it is gone before launch starts a game on the
        // same folder.
        platform::HeadlessHost host({.saveFolder = saves_.path()});
        veteran.moveInto(host);
    }
    launch();
}

void Monkey::play(double ms)
{
    static const Mood frantic{10,
                              60,
                              {{&Hands::tapAControl, 20},
                               {&Hands::tapTwice, 8},
                               {&Hands::tapAnywhere, 8},
                               {&Hands::drag, 6},
                               {&Hands::useAFinger, 12},
                               {&Hands::pressAKey, 3},
                               {&Hands::useTheConsole, 1},
                               {&Hands::resize, 3},
                               {&Hands::switchFocus, 4},
                               {&Hands::stall, 1}}};
    static const Mood curious{30,
                              900,
                              {{&Hands::tapAControl, 20},
                               {&Hands::tapTwice, 3},
                               {&Hands::tapAnywhere, 3},
                               {&Hands::drag, 6},
                               {&Hands::resize, 1},
                               {&Hands::switchFocus, 1}}};
    static const Mood absorbed{40, 400, {{&Hands::tapAControlAndStay, 5}, {&Hands::tapAnywhere, 3}, {&Hands::drag, 2}}};
    static const Mood warlike{150, 500, {{&Hands::fight, 1}}};
    // Frantic stands here twice and so is drawn two times in five.
    const Mood* const moods[] = {&frantic, &frantic, &curious, &absorbed, &warlike};

    while (playedMs_ < ms) {
        if (dice_.oneIn(moodsPerRestart))
            launch();
        const Mood& mood = *dice_.anyOf(moods);
        // The mood's end is cut to the end of play, but a deed under way is finished, so play can
        // run slightly over.
        const double endMs = std::min(ms, playedMs_ + 1000 * dice_.between(1, mood.longestSeconds));
        while (playedMs_ < endMs) {
            indulge(mood);
            check();
        }
        hands_->letGo();
    }
}

void Monkey::launch()
{
    // The hands hold a reference to the game, so they go first. Below, the new game is made before
    // the hands that refer to it.
    hands_.reset();
    game_.reset();
    const platform::HeadlessOptions device{
        .touch = dice_.oneIn(2), .seed = std::uint64_t(dice_.between(1, 1'000'000)), .saveFolder = saves_.path()};
    hands_.emplace(game_.emplace(device, diary_), dice_, diary_);
}

void Monkey::indulge(const Mood& mood)
{
    std::vector<void (Hands::*)()> deeds;
    // A deed is listed as often as it weighs, so an even draw follows the weights: in the frantic
    // mood tapAControl fills 20 of 66 places, about 30 %.
    for (const auto& [deed, weight] : mood.urges)
        deeds.insert(deeds.end(), weight, deed);

    const double beganMs = platform::now();
    std::invoke(dice_.anyOf(deeds), *hands_);
    game_->wait(dice_.between(0, mood.longestRestMs));

    const double tookMs = platform::now() - beganMs;
    playedMs_ += tookMs;
    // The time goes to the screen on which the deed ended, even if it began on another.
    tally_.msByScreen[std::string(Driver::screen())] += tookMs;
    ++tally_.deeds;
}

void Monkey::check()
{
    failOnFaults();
    const std::string state = describeState(*game_);
    const bool isNew = tally_.states.insert(state).second;
    // The dice come first so that they are thrown after every deed. The other way round, the
    // throws of a seed would depend on which states earlier games had put into the tally.
    if (dice_.oneIn(deedsPerSpotCheck) || isNew)
        proveWayHome(state);
}

void Monkey::proveWayHome(const std::string& state)
{
    // The copy saves into the same folder.
    const platform::TemporaryFolder before;
    std::filesystem::copy(saves_.path(), before.path());
    const bool found = survivesInACopy([this] {
        const bool home = findWayHome(*game_, *hands_, dice_);
        failOnFaults();
        if (!home)
            throw Failure("stuck in " + describeState(*game_));
        if (diary_)
            *diary_ << "(home; the game goes on from where the way began)" << std::endl;
    });
    // The saves are restored before the outcome is looked at, so that play goes on from them as
    // they were.
    std::filesystem::remove_all(saves_.path());
    std::filesystem::rename(before.path(), saves_.path());
    if (!found)
        throw Failure(fmt::format("no safe way home at {:.0f} ms from {}", platform::now(), state));
    ++tally_.waysHome;
}

} // namespace monkey
