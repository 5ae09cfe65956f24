/*
 * Starts the game and checks what a player meets first: the opening screens, the sound switches, a
 * broken data file and the finger taps for the console. Booting takes its device from the test
 * parameter, while Boot sets its own launch options. Tests about the opening call launch and move
 * time on themselves; the sound test calls boot, and a second boot within it acts as a restart.
 */
#include "core/SoundLayers.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "platform/Files.h"
#include "playloom/tools/plSoundT.h"
#include "support/GameTest.h"

#include <filesystem>

using namespace testing;

namespace {

/// Music, interface, enemies.
std::vector<bool> mutedLayers()
{
    return {plSoundT::layer(soundLayer::music).muted(), plSoundT::layer(soundLayer::ui).muted(),
            plSoundT::layer(soundLayer::enemies).muted()};
}

using Booting = GameInputTest;
PLAYED_BY_MOUSE_AND_BY_TOUCH(Booting);

TEST_P(Booting, ShowsTheLogoThenTheCurtainThenThreeFreeSlots)
{
    launch(device());
    game->wait(2400);
    EXPECT_EQ(screen(), "Splash");
    EXPECT_THAT(texts(), IsEmpty());

    ASSERT_TRUE(game->until("LoadComplete"));
    EXPECT_THAT(texts(), ElementsAre("Loading..."));
    // The logo's texture must be gone by the time loading completes, not merely hidden behind the
    // curtain.
    EXPECT_FALSE(lmGpuTextureLibrary::isLoaded("KelvornLogo"));

    awaitScreen("ProfileSelect");
    EXPECT_THAT(texts(), ElementsAre("new profile", "new profile", "new profile"));
    EXPECT_THAT(controls(), ElementsAre("profile0", "profile1", "profile2", "music", "sound"));
    EXPECT_EQ(game->host().audio().channelsInUse(), 1);
    EXPECT_FALSE(plGlobalsT::get(key::popPause));
    EXPECT_THAT(game->log(), Not(Contains(ContainsRegex("[A-Z]{20}"))));
}

TEST_P(Booting, SoundSettingsSurviveTheBackgroundAndARestart)
{
    boot(device());
    press("music");
    EXPECT_THAT(mutedLayers(), ElementsAre(true, false, false));

    // Losing focus mutes the two layers the player left on as well, and drops the game to one
    // frame a second. Coming back must restore the player's own choice, so music stays muted.
    game->focus(false);
    EXPECT_THAT(mutedLayers(), ElementsAre(true, true, true));
    EXPECT_EQ(game->host().frameRate(), 1);
    game->focus(true);
    EXPECT_THAT(mutedLayers(), ElementsAre(true, false, false));
    EXPECT_EQ(game->host().frameRate(), 30);

    // The restart happens while the game is in the background with three muted layers. Only music
    // may still be muted afterwards, so the background's muting must not end up in the saved
    // settings.
    game->focus(false);
    boot(device());
    EXPECT_THAT(mutedLayers(), ElementsAre(true, false, false));
    // Music was off, so this press turns it on again, and the sound switch then mutes interface
    // and enemies together: false, true, true.
    press("music");
    press("sound");
    boot(device());
    EXPECT_THAT(mutedLayers(), ElementsAre(false, true, true));
}

using Boot = GameTest;

TEST_F(Boot, ABadDataFileEndsTheProgramWithItsNameAndTheReason)
{
    namespace fs = std::filesystem;
    for (const bool exists : {false, true}) {
        const platform::TemporaryFolder data;
        // Everything but maps.xml is linked from the program's folder, so no other file can cause
        // the failure.
        for (const auto& entry : fs::directory_iterator(platform::programFolder()))
            if (entry.path().filename() != "maps.xml")
                fs::create_symlink(entry.path(), data / entry.path().filename());
        if (exists)
            data.write("maps.xml", "<maps>\n<map></maps>");

        launch({.dataFolder = data.path()});
        int failures = 0;
        const auto hook = game->host().failed.connect([&](const std::string&) { ++failures; });
        // Ten seconds leave time for a repeated failure to show; the count must stay at one.
        game->wait(10'000);
        EXPECT_EQ(failures, 1);
        EXPECT_THAT(pl::takeFaults(),
                    ElementsAre(AllOf(HasSubstr("maps.xml"), HasSubstr(exists ? "line 2" : "No such file"))));
        EXPECT_TRUE(dataFile(key::levels_xml));
        EXPECT_EQ(game->timesShouted("SoundsLoaded"), 0);
    }
}

TEST_F(Boot, FourTapsWithTheRightFingersOpenTheConsoleAndFiveFingersCloseIt)
{
    launch({.touch = true});
    const auto tapWith = [&](std::initializer_list<int> fingerCounts) {
        for (const int count : fingerCounts) {
            // The fingers of one tap are down together before the first lifts, so it counts as one
            // tap with several fingers rather than several taps.
            for (int finger = 0; finger < count; ++finger)
                game->down({10, 760}, finger);
            for (int finger = 0; finger < count; ++finger)
                game->up({10, 760}, finger);
        }
    };
    // Five fingers shout nothing while no console is open, and the second 2 stands where the
    // opening run 2, 4, 1, 3 needs a 3.
    tapWith({5, 2, 4, 1, 2, 4, 1});
    EXPECT_EQ(game->timesShouted("OpenConsole") + game->timesShouted("CloseConsole"), 0);
    tapWith({3, 2, 4, 1, 3});
    EXPECT_EQ(game->timesShouted("OpenConsole"), 1);
    // Six fingers close the console too, and the run after them opens it a second time, which
    // makes two openings in total.
    tapWith({6, 2, 4, 1, 3});
    EXPECT_EQ(game->timesShouted("CloseConsole"), 1);
    EXPECT_EQ(game->timesShouted("OpenConsole"), 2);
}

} // namespace
