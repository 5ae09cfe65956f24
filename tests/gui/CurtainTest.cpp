/*
 * Checks the loading curtain between screens: its tip, its size, the stories told on it, and the
 * music that goes with a screen. Most tests ask flow() for a screen, directly or through
 * tellStory, and then follow the shouts that mark the curtain's progress. Stories start from a
 * victory on a made-up map and are read by pressing continueHit until it is no longer offered.
 */
#include "core/Scene.h"
#include "core/sound/AppMusicPlayer.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

class Curtain : public GameTest {
protected:
    /// Lowers the curtain with the story of that name, on the way from a victory to profile select.
    void tellStory(std::string_view id)
    {
        // The story's id goes into a map 9 with a single level. The data must be in place before
        // that level is selected and the victory screen is entered, since the way out of Victory
        // is where the story is told.
        replaceData(key::maps_xml, R"(<maps><map id="9"><levelNode id="1"><victoryStorySlide>)" + std::string(id) +
                                       "</victoryStorySlide></levelNode></map></maps>");
        Profile::current()->selectLevel("9", "1");
        pl::shout(msg::GetPlayer);
        goTo(screenId::Victory);
        flow().showScreen(screenId::ProfileSelect);
    }

    // Reads a story by pressing until the button is missing, and returns how many presses worked.
    // A two-page story gives 2: two presses succeed and the third attempt ends the loop.
    int pressesToTheEnd()
    {
        int presses = 0;
        // The long first wait lets the curtain come down and offer its button; the shorter one
        // lets a page turn, or after the last page lets the next screen appear. Callers rely on
        // that final wait when they look at the controls.
        for (game->wait(3000); game->press("continueHit"); game->wait(1100))
            ++presses;
        return presses;
    }
};

TEST_F(Curtain, ShowsATipAndTakesNoInputUntilTheNextScreenIsBuilt)
{
    boot();
    replaceData(key::gameinfo_xml, "<gameInfo><flavor><copy>Mind the spoons</copy></flavor></gameInfo>");
    // The handle turns false once the element is destroyed, so it can be asked about the old
    // screen after that screen is gone.
    const plHandle<plElement> old = flow().currentScreen();
    flow().showScreen(screenId::ProfileSelect);
    // Part way through the change the old screen still exists under the curtain, yet no control
    // answers.
    game->wait(450);
    EXPECT_TRUE(old);
    EXPECT_THAT(texts(), Contains("Mind the spoons"));
    EXPECT_THAT(controls(), IsEmpty());
    EXPECT_TRUE(plGlobalsT::isTrue(key::popPause));

    ASSERT_TRUE(game->until("ScreenLoaded"));
    EXPECT_FALSE(old);
    EXPECT_THAT(controls(), Contains("profile0"));
}

TEST_F(Curtain, ATapWhileItStillRisesDoesNotLoseTheIntroduction)
{
    launch();
    ASSERT_TRUE(game->until("LoadComplete") && game->until("ScreenLoaded"));
    replaceData(key::tutorials_xml, "<tutorials/>");
    // The press below has to come after the screen is built but before the curtain has finished
    // rising.
    game->wait(200);
    const int risings = game->timesShouted("LoadScreenDone");
    press("profile0");
    ASSERT_TRUE(game->until("ExtraneousAssetsLoaded", 2000));
    // An unchanged count shows that the interrupted rise never reported its end. Had it done so,
    // the curtain would have been taken for finished while the next screen still needs it.
    EXPECT_EQ(game->timesShouted("LoadScreenDone"), risings);
    EXPECT_TRUE(plGlobalsT::isTrue(key::popPause));
    EXPECT_THAT(texts(), Contains("Loading..."));
}

TEST_F(Curtain, CoversAScreenOfAnySize)
{
    boot();
    // The shapes are 16:9, a wider 20:9, an upright 4:5 and 4:3, so both spare width and spare
    // height occur.
    for (const auto& [width, height] : {std::pair{3840, 2160}, {2400, 1080}, {1024, 1280}, {1024, 768}}) {
        game->resize(width, height);
        flow().showScreen(screenId::ProfileSelect);
        // Measured straight after the call with no wait between, so the curtain must fit the new
        // size from the start.
        const platform::Rect covered = plSceneT::gpuLayer("loading")->content()->bounds();
        EXPECT_LE(covered.x, 1e-6) << width << "x" << height;
        EXPECT_LE(covered.y, 1e-6) << width << "x" << height;
        EXPECT_GE(covered.right(), width - 1e-6) << width << "x" << height;
        EXPECT_GE(covered.bottom(), height - 1e-6) << width << "x" << height;
        // Lets this change of screen run its course before the next size is tried.
        game->wait(3000);
    }
}

TEST_F(Curtain, AStoryTakesAPressForEachPageAndThenUnloadsThem)
{
    bootWithProfile();
    tellStory("intro001");
    ASSERT_TRUE(game->until("ExtraneousAssetsLoaded"));
    EXPECT_THAT(controls(), Not(Contains("continueHit")));
    EXPECT_TRUE(lmGpuTextureLibrary::isLoaded("story_intro2"));

    EXPECT_EQ(pressesToTheEnd(), 2);
    EXPECT_EQ(game->timesShouted("StoryEnd"), 1);
    EXPECT_FALSE(lmGpuTextureLibrary::isLoaded("story_intro2"));
    EXPECT_FALSE(plGlobalsT::get(key::popPause));
    EXPECT_THAT(controls(), Contains("profile1"));
}

TEST_F(Curtain, WhileItIsDownTheArtUnderItIsNotDrawn)
{
    // A layer that does not exist counts as not drawn, just like a hidden one.
    const auto drawn = [] {
        const lmGpuLayerNode* const screen = plSceneT::gpuLayer(layer::gui);
        return screen && screen->visible();
    };
    bootWithProfile();
    EXPECT_TRUE(drawn());
    tellStory("intro001");
    // The art is looked at only once the story offers its button, when the curtain is fully down.
    ASSERT_TRUE(game->until("ShowContinue"));
    EXPECT_FALSE(drawn());
    EXPECT_TRUE(plSceneT::gpuLayer(layer::loading)->visible());

    pressesToTheEnd();
    EXPECT_TRUE(drawn());
    flow().showScreen(screenId::ProfileSelect);
    awaitScreen("ProfileSelect");
    EXPECT_TRUE(drawn()) << "a curtain without a story rises onto them too";
}

TEST_F(Curtain, AStoryThatDoesNotExistEndsAtTheFirstPress)
{
    bootWithProfile();
    tellStory("untold");
    // With no page to turn, the button is still offered once, so an unknown id cannot trap the
    // player on the curtain.
    EXPECT_EQ(pressesToTheEnd(), 1);
    EXPECT_THAT(controls(), Contains("profile1"));
}

TEST_F(Curtain, AStoryWithoutItsPicturesCanStillBeReadToTheEnd)
{
    bootWithProfile();
    // The second page names an atlas that cannot be loaded. It must still take its press, so the
    // story needs two, and the failure is reported as a fault.
    replaceData(key::gameinfo_xml, R"(<gameInfo><stories><story id="torn">
        <page><content atlas="story_intro1">torn</content></page><page><content atlas="lost">page</content></page>
        </story></stories></gameInfo>)");
    tellStory("torn");
    lmGpuTextureLibrary::unloadTexture("HUDTop");
    EXPECT_EQ(pressesToTheEnd(), 2);
    EXPECT_THAT(controls(), Contains("profile1"));
    // The next screen's bar misses its atlas too.
    EXPECT_THAT(pl::takeFaults(), Contains(HasSubstr("lost")));
}

TEST_F(Curtain, EachScreenHasItsMusicAndTheSameMusicIsNotRestarted)
{
    Profile& profile = bootWithProfile();
    std::vector<std::string> started;
    const auto hook = game->host().audio().started.connect([&](const auto& sound) { started.push_back(sound.name()); });
    auto& music = flow().gob<AppMusicPlayer>("music");
    using namespace screenId;
    // Nine calls make six starts. The menu music already runs when MapRoom is asked for, WarRoom
    // starts its own, PlayLoader starts the desert piece and Play keeps it. Loss, the next
    // PlayLoader, Victory and the last MapRoom each change the music again.
    for (const plName next : {MapRoom, WarRoom, PlayLoader, Play, PlayLoader, Loss, PlayLoader, Victory, MapRoom})
        music.playScreenMusic(next);
    EXPECT_THAT(started, ElementsAre("TZ_PrepV2", "TZ_DesertV3", "TZ_LossV1", "TZ_DesertV3", "TZ_WinV1", "TZ_MenuV1"));
    // Six pieces were started but one channel is busy, so each change also stopped the piece
    // before it.
    EXPECT_EQ(game->host().audio().channelsInUse(), 1);

    replaceData(key::maps_xml, R"(<maps><map id="9" background="forestV1"/></maps>)");
    profile.selectLevel("9", "1");
    // For this background the old music stops and nothing takes its place, which leaves no channel
    // in use.
    music.playScreenMusic(PlayLoader);
    EXPECT_EQ(game->host().audio().channelsInUse(), 0);
}

} // namespace
