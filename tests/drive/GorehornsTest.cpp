#include "drive/Newcomer.h"
#include "drive/Veteran.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// The gorehorns and the rage goblins are heard in a real battle: "Mother Is Cross", where a great gorehorn comes up
// behind the rage darts of the cowshed. A newcomer shoots at the nearest goblin, so with this fortress a great
// gorehorn gets through to pound it.
namespace {

constexpr int levelsWonBefore = 22;
constexpr std::uint64_t seed = 8;

const std::set<std::string> voices = {
    "gorehom_entr", "gorehorn_attack_cannon", "Gorehorn_Melee", "gorehorn_a_flinch", "gorehorn_death", "ragedart_run",
};

TEST(Gorehorns, AreHeardFromTheirEntranceToTheirDeathAndTheRageDartsAsTheyCharge)
{
    const platform::TemporaryFolder saves;
    const platform::HeadlessOptions options{.width = 1280, .height = 800, .seed = seed, .saveFolder = saves.path()};
    {
        const drive::Veteran veteran(levelsWonBefore, options.seed);
        platform::HeadlessHost host(options);
        veteran.moveInto(host);
    }
    drive::Driver game(options);
    std::set<std::string> heard;
    const platform::Subscription listening = game.host().audio().started.connect([&](const platform::Sound& sound) {
        if (voices.contains(sound.name()))
            heard.insert(sound.name());
    });
    drive::Newcomer player(game);
    player.reachNextWarRoom();
    ASSERT_TRUE(game.press("next"));
    player.reach("Play");
    ASSERT_TRUE(std::ranges::any_of(game.log(), [](const std::string& line) {
        return line.find("Level_20_xml") != std::string::npos;
    })) << "the level after so many won is not the one with the great gorehorns";

    player.playUntil(
        [&] { return heard == voices || game.timesShouted("GameWin") + game.timesShouted("GameLose") > 0; },
        "the end of the battle");
    EXPECT_EQ(heard, voices);
}

} // namespace
