/*
 * Checks scrolling, wrap-round and replacement of the background on a small `gameInfo` with two of
 * them. The fixture publishes that data and loads both atlases before it creates the background. A
 * test then drives it by shouted messages and ticks, and reads the outcome from the tiles'
 * positions, the log and the setups that the watcher has counted.
 */
#include "core/Background.h"
#include "core/Scene.h"
#include "core/data/Keys.h"
#include "support/SceneTest.h"

using namespace testing;

namespace {

constexpr const char* gameInfo = R"(<gameInfo><backgrounds>
  <background id="dunesV3">
    <layer style="still"><element asset="far">tile</element></layer>
    <layer style="panoramic" dlayer="background_back" speed="0.25">
      <element asset="far">tile</element><element asset="far">tile</element><element asset="far">tile</element>
    </layer>
    <layer style="panoramic" dlayer="background_front" speed="1">
      <element asset="far">tile</element><element asset="far">tile</element><element asset="far">tile</element>
    </layer>
  </background>
  <background id="ruins">
    <layer style="panoramic" dlayer="nowhere" speed="1"><element asset="far">tile</element></layer>
    <layer style="panoramic" dlayer="background_back" speed="1">
      <element asset="far">torn</element><element asset="far">tile</element>
    </layer>
  </background>
</backgrounds></gameInfo>)";

class Watcher : public plElement {
    PL_CLASS(Watcher, plElement);

public:
    int setups = 0;

private:
    void onCreate() override { listen(); }
    PL_METHOD(void, onBackgroundSetup)() { ++setups; }
};

class Landscape : public SceneTest {
protected:
    Landscape()
    {
        pl::create<Scene>().globals().set(key::gameinfo_xml, *plXml::parse(gameInfo));
        loadAtlas("dunesV3_far", {{"tile"}});
        loadAtlas("ruins_far", {{"tile"}});
        background = &pl::create<Background>();
        tick(5);
    }

    lmSceneNode* tile(plName id) { return background->scene().get(id); }

    // Created before the constructor's body runs, so it hears the first setup too and its count
    // stands at 1 when a test begins.
    Watcher& watcher = pl::create<Watcher>();
    Background* background;
};

TEST_F(Landscape, RowsScrollAtTheirShareOfTheLevelsSpeedAndWrapRound)
{
    EXPECT_FALSE(tile("bg_0_0"));
    // Tiles are 2048 apart and queue to the left, so the third starts at -2 * 2048.
    EXPECT_EQ(tile("bg_1_2")->x(), -4096);

    pl::shout(msg::StartPlay);
    tick(30);
    // Thirty ticks carry the front row 50 at a share of 1, and the back row 50 * 0.25 = 12.5.
    EXPECT_NEAR(tile("bg_1_0")->x(), 12.5, 1e-6);
    EXPECT_NEAR(tile("bg_2_0")->x(), 50, 1e-6);

    pl::shout(msg::PausePlay);
    tick(30);
    pl::shout(msg::ResumePlay);
    watcher.globals().set(key::LEVEL_SPEED, 0);
    tick(30);
    watcher.globals().set(key::LEVEL_SPEED, 2000);
    tick(30);
    // Neither the pause nor the speed of 0 moves the row, so it goes from 50 to 2050 and then back
    // by three tiles, 3 * 2048 = 6144. The second tile goes from -2048 to 2.
    EXPECT_NEAR(tile("bg_2_0")->x(), 2050 - 6144, 1e-6);
    EXPECT_NEAR(tile("bg_2_1")->x(), 2, 1e-6);
}

TEST_F(Landscape, TheShownOneOrNoneIsAnsweredAtOnce)
{
    pl::shout(msg::ChangeBackground, "dunesV3");
    pl::shout(msg::ChangeBackground, "");
    // One setup from the fixture and one for each request, without a tick between.
    EXPECT_EQ(watcher.setups, 3);
    EXPECT_TRUE(tile("bg_1_0"));
}

TEST_F(Landscape, AnotherReplacesItWithWhateverTilesCanBeMade)
{
    pl::shout(msg::ChangeBackground, "ruins");
    pl::shout(msg::ChangeBackground, "ruins");
    EXPECT_FALSE(lmGpuTextureLibrary::isLoaded("dunesV3_far"));
    pl::shout(msg::StartPlay);
    tick(10);
    // The second request for the same background brings no setup of its own.
    EXPECT_EQ(watcher.setups, 2);
    // The one tile, with its top and bottom rows drawn on above and below it.
    EXPECT_EQ(background->scene().createdObjects().size(), 3);
    EXPECT_GT(tile("bg_1_1")->x(), -2048);
    EXPECT_THAT(logged, Contains(HasSubstr("cannot make its tile bg_1_0")));

    pl::shout(msg::ChangeBackground, "uncharted");
    tick(5);
    EXPECT_EQ(watcher.setups, 3);
}

} // namespace
