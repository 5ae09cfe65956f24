/*
 * Shows tutorial cards and the arrow on a simulated stage, then checks where they lie, what they
 * draw and what they shout. The fixture puts a card into a short tutorial, clicks it in design
 * units and reads the words back from the live text nodes. Those lookups are not tied to one card,
 * so a card has to be gone, by a click or by UnloadTutorial, before the next one is examined.
 */
#include "core/tutorial/TutorialTest.h"

using platform::Point;
using testing::Contains;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

class TutorialCard : public TutorialTest {
protected:
    // The empty second step makes the progress line read "Intro [1/2]", but the first step already
    // finishes the tutorial, so no other step follows an answer.
    void show(const std::string& pop) { begin(walk("<step><pop>" + pop + "</pop>" + last + "</step><step/>")); }

    /// In design units.
    void click(Point point)
    {
        // The stage is 1024 wide for 2048 design units, so the design point (1138, 954) is pressed
        // at (569, 477).
        host->input().mouseDown({point.x / 2, point.y / 2});
        host->input().mouseUp({point.x / 2, point.y / 2});
        // An answered card needs this time to leave before cards() can drop to 0.
        host->advance(400);
    }

    static std::vector<std::string> texts()
    {
        std::vector<std::string> words;
        for (plObject* node : plFactory::lookupType(lmGpuTextNode::Class))
            words.push_back(node->as<lmGpuTextNode>()->text());
        return words;
    }
};

TEST_F(TutorialCard, EveryLayoutCanBeAnsweredAlsoABrokenOne)
{
    const struct {
        std::string layout;
        bool largeArtLoaded;
        // Upper left corner of the OK button. The layout's x and y shift it, 1134 + 580 = 1714 and
        // 950 - 370 = 580, and aligning the portrait card moves it by 512, from 1104 to 592 or
        // 1616.
        Point okayCorner;
        // An unknown style, or the large one without its atlas, falls back to the small card's
        // corner; an unknown orientation falls back to landscape.
        bool complains = false;
    } cases[] = {
        {R"(style="sm")", false, {1134, 950}},
        {R"(style="sm" x="580" y="-370")", false, {1714, 580}},
        {R"(style="huge")", false, {1134, 950}, true},
        {R"(style="lg" orientation="landscape")", false, {1134, 950}, true},
        {R"(style="lg" orientation="landscape")", true, {1024, 1046}},
        {R"(style="lg" orientation="sideways")", true, {1024, 1046}, true},
        {R"(style="lg" orientation="portrait")", true, {1104, 1368}},
        {R"(style="lg" orientation="portrait" align="left")", true, {592, 1368}},
        {R"(style="lg" orientation="portrait" align="right")", true, {1616, 1368}},
    };
    for (const auto& [layout, largeArtLoaded, okayCorner, complains] : cases) {
        // The cases that need the atlas missing come first, because the loop does not unload it
        // again.
        if (largeArtLoaded && !lmGpuTextureLibrary::isLoaded("tutorial"))
            SceneTest::loadAtlas("tutorial", {{"PopUp_Background"}});
        show("<layout " + layout + "/><mode>dialog</mode>");
        EXPECT_EQ(!logged.empty(), complains) << layout;
        click({okayCorner.x - 4, okayCorner.y - 4});
        EXPECT_EQ(cards(), 1u) << layout;
        click({okayCorner.x + 4, okayCorner.y + 4});
        EXPECT_EQ(cards(), 0u) << layout;
        EXPECT_THAT(shouted, Contains("StepEnd").Times(1)) << layout;
    }
}

TEST_F(TutorialCard, CloseWithTheBoxTickedSkipsTheTutorial)
{
    const Point box{700, 980};
    const Point close{1380, 460};
    for (const int ticks : {1, 2}) {
        show(R"(<layout style="sm"/><mode>dialog</mode>)");
        for (int tick = 0; tick < ticks; ++tick)
            click(box);
        click(close);
        // A second tick takes the first one back, so one tick ends in "true" and two end in
        // "false".
        EXPECT_THAT(shouted, Contains("TutorialStepComplete a walk 1 " + pl::toText(ticks == 1)));
    }
}

TEST_F(TutorialCard, APictureReplacesTheWordsIfItCanBeDrawn)
{
    // In this raw string \n is a backslash and an n; the card has to turn them into the line break
    // expected below.
    const std::string pop = R"(<layout style="sm"/><title>Take\naim</title><copy>Tap.</copy>
                               <texture atlas="lesson">aim</texture>)";
    show(pop);
    EXPECT_THAT(texts(), UnorderedElementsAre("Take\naim", "Tap.", "Intro [1/2]"));
    EXPECT_THAT(logged, Contains(HasSubstr("lesson")));
    pl::shout(msg::UnloadTutorial);

    SceneTest::loadAtlas("lesson", {{"aim"}});
    show(pop);
    EXPECT_THAT(texts(), UnorderedElementsAre("Intro [1/2]"));
}

TEST_F(TutorialCard, TheProgressLineIsDrawnOverTheWordsAndAPictureOverEverything)
{
    const std::string pop = R"(<layout style="sm"/><title>Aim</title><copy>Tap.</copy>)";
    for (const bool withPicture : {false, true}) {
        if (withPicture && !lmGpuTextureLibrary::isLoaded("lesson"))
            SceneTest::loadAtlas("lesson", {{"aim"}});
        show(pop + (withPicture ? R"(<texture atlas="lesson">aim</texture>)" : ""));

        const platform::DisplayObject* progress = nullptr;
        for (plObject* node : plFactory::lookupType(lmGpuTextNode::Class))
            if (node->as<lmGpuTextNode>()->text() == "Intro [1/2]")
                progress = node->as<lmGpuTextNode>()->content();
        ASSERT_NE(progress, nullptr);
        // Only the picture may lie over the progress line.
        const auto& backToFront = progress->parent()->children();
        // The last child is drawn in front, so index -1 is the frontmost and -2 the one just
        // behind it.
        EXPECT_EQ(backToFront.end()[withPicture ? -2 : -1], progress) << withPicture;
        pl::shout(msg::UnloadTutorial);
    }
}

TEST_F(TutorialCard, TheArrowPulsesAtItsPlaceAndLeavesWithTheStep)
{
    begin(walk(R"(<step><arrow x="100" y="300" adjust="r" flip="horiz"/></step>)"));
    plSceneT& arrow = (*plFactory::lookupType(TutorialArrow::Class).begin())->as<plElement>()->scene();
    // With adjust="r" x counts from the right edge: 2048 - 100 = 1948, and after the resize 2 *
    // 1280 - 100 = 2460.
    EXPECT_EQ(arrow.get("transform")->x(), 1948);
    host->resize(1280, 768);
    EXPECT_EQ(arrow.get("transform")->x(), 2460);

    host->advance(300 + 950);
    EXPECT_NEAR(arrow.get("arrow")->scaleX(), -0.75, 0.01);
    complete();
    host->advance(400);
    EXPECT_EQ(arrows(), 0u);
}

} // namespace
