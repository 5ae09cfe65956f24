#include "drive/Newcomer.h"
#include "drive/Veteran.h"
#include "platform/Files.h"
#include "platform/TemporaryFolder.h"
#include "playloom/utils/plXml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// The gorehorns and the rage goblins are heard in a real battle: "Mother Is Cross", where a great gorehorn comes up
// behind the rage darts of the cowshed. A newcomer shoots at the nearest goblin, so with this fortress a great
// gorehorn gets through to pound it.
namespace {

constexpr std::string_view design = "Level_20_xml";
constexpr std::uint64_t seed = 8;

const std::set<std::string> voices = {
    "gorehom_entr", "gorehorn_attack_cannon", "Gorehorn_Melee", "gorehorn_a_flinch", "gorehorn_death", "ragedart_run",
};

/// How many levels the veteran wins, in the order of the maps, before he comes to the level of that design; -1 if none
/// has it.
int levelsBefore(std::string_view levelDesign)
{
    const plXml maps = *plXml::parse(*platform::readFile("maps.xml"));
    const plXml levels = *plXml::parse(*platform::readFile("levels.xml"));
    int won = 0;
    for (const plXml& map : maps.children("map"))
        for (const plXml& node : map.children("levelNode")) {
            if (levels.child("map", "id", map.text("id")).child("level", "id", node.text("id"))["design"].text() ==
                levelDesign)
                return won;
            ++won;
        }
    return -1;
}

TEST(Gorehorns, AreHeardFromTheirEntranceToTheirDeathAndTheRageDartsAsTheyCharge)
{
    const int levelsWonBefore = levelsBefore(design);
    ASSERT_GE(levelsWonBefore, 0) << "no map leads to " << design;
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
        return line.find(design) != std::string::npos;
    })) << "the level after so many won is not the one with the great gorehorns";

    player.playUntil(
        [&] { return heard == voices || game.timesShouted("GameWin") + game.timesShouted("GameLose") > 0; },
        "the end of the battle");
    EXPECT_EQ(heard, voices);
}

} // namespace
