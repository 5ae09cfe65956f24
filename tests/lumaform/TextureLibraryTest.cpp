/*
 * Tests how texture atlases are chosen, loaded, reported and unloaded, using real files in a
 * temporary folder. A helper writes an image with its XML and registers the path; loading is a
 * separate request that finishes while the host advances. A listening element records the
 * library's events, and a report on completion gives two of them: a confirmation once the loads
 * are done and a completion a tenth of a second later, which is three ticks. Tests may damage the
 * files between registering and loading.
 */
#include "platform/TemporaryFolder.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Library = lmGpuTextureLibrary;

namespace {

class Requester : public plElement {
    PL_CLASS(Requester, plElement);

public:
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    double progress = 0;

private:
    // Without listen() the element would hear none of the library's events, and the waits in the
    // tests would have nothing to end them.
    void onCreate() override { listen(); }
    PL_METHOD(void, onTextureGroupLoaded)(plName group) { events.push_back("group " + pl::toText(group)); }
    PL_METHOD(void, onTextureCreationConfirmed)(plName id) { events.push_back("confirmed " + pl::toText(id)); }
    PL_METHOD(void, onTextureCreationComplete)(plName id) { events.push_back("complete " + pl::toText(id)); }
    PL_METHOD(void, onTextureCreationProgress)(double fraction) { progress = fraction; }
};

class Textures : public SceneTest {
protected:
    void writeAtlas(const std::string& stem, const std::string& extension = "png")
    {
        // Images are told apart by their content, so a PNG serves under either extension.
        platform::Pixels(64, 32).savePng(folder / (stem + "." + extension));
        folder.write(stem + ".xml", R"(<atlas><frame name="a1" x="0" y="0" width="20" height="10"/></atlas>)");
    }

    void addAtlas(const std::string& id, const std::string& extension = "png")
    {
        writeAtlas(id, extension);
        Library::addTextureAtlasPath(id, id, {.directory = folder / "", .extension = extension});
    }

    // Looks the frame up without a null check, so the atlas must be loaded and contain a1.
    static double frameWidth(std::string_view id) { return Library::getTextureAtlas(id)->find("a1")->width(); }

    platform::TemporaryFolder folder;
    Requester& requester = pl::create<Requester>();
};

TEST_F(Textures, ThePlatformsOrderChoosesAmongWhatAnAtlasAllows)
{
    const auto pipeline = plXml::parse(R"(<pipeline>
        <file type="png" suffix="" extension="png"/><file type="dxt" suffix="-dxt" extension="atf"/>
        <size type="standard" suffix="" scale="0.5"/><size type="hd" suffix="-hd" scale="1"/>
        <platform id="other"><file>png</file><size>standard</size></platform>
        <platform id="ours"><path>)" + folder / "" +
                                       R"(</path><file>dxt</file><file>png</file>
            <size smooth="false">hd</size><size smooth="true">standard</size></platform></pipeline>)");
    const auto list = plXml::parse(R"(<library>
        <setting id="standard"><file>png</file><size>standard</size></setting>
        <atlas id="plain" path="p" setting="standard" auto="true" groups=""/>
        <atlas id="fine" path="f" setting="standard" groups="a,b"><file>dxt</file><size>hd</size></atlas>
        <atlas id="fine" path="second" setting="standard"/>
        <atlas id="unusable" path="u" groups="b"/></library>)");
    writeAtlas("p");
    writeAtlas("f-dxt-hd", "atf");
    // The platform lists dxt before png and hd before standard, and an atlas narrows this to what
    // it allows. Plain allows png and standard, which gives p.png; fine also allows dxt and hd,
    // which gives f-dxt-hd.atf. The second entry called fine is ignored. The last atlas allows no
    // file type or size and causes the one fault.
    Library::loadLibrary(*pipeline, *list, "ours");
    EXPECT_THAT(pl::takeFaults(), ElementsAre(HasSubstr("unusable")));
    host.advance(0);
    EXPECT_FALSE(Library::isLoaded("fine"));
    Library::loadTextureGroup("b");
    // The group event has arrived by the time the call returns, before the host advances, so it
    // does not tell that the atlas can be used.
    EXPECT_THAT(requester.take(), ElementsAre("group b"));
    host.advance(0);

    ASSERT_TRUE(Library::isLoaded("plain") && Library::isLoaded("fine"));
    // Both files hold a frame 20 wide. Its width is divided by the scale of the chosen size, 20 /
    // 0.5 for standard and 20 / 1 for hd.
    EXPECT_EQ(frameWidth("plain"), 40);
    EXPECT_EQ(frameWidth("fine"), 20);
    EXPECT_TRUE(Library::shouldSmooth("plain"));
    EXPECT_FALSE(Library::shouldSmooth("fine"));

    Library::unloadTextureGroup("a");
    // Fine was loaded through group b, but unloading any group it belongs to is enough.
    EXPECT_FALSE(Library::isLoaded("fine"));
    Library::unloadTextureGroup("");
    EXPECT_EQ(Library::statistics().loadedTexturesCount, 0);
}

TEST_F(Textures, AReportWaitsForEveryLoadAndThenATenthOfASecond)
{
    for (int i = 0; i < 11; ++i) {
        addAtlas(std::to_string(i));
        Library::loadTexture(std::to_string(i));
    }
    // A repeated request is not counted again: of the 11 loads, 10 are active and one waits in the
    // queue.
    Library::loadTexture("0");
    EXPECT_EQ(Library::statistics().loadingTexturesCount, 11);
    EXPECT_EQ(Library::statistics().activeLoadingTexturesCount, 10);

    Library::reportOnComplete("first");
    host.advanceUntil([&] { return !requester.events.empty(); }, 0);
    EXPECT_TRUE(Library::isLoaded("10"));
    EXPECT_EQ(requester.progress, 1);
    // The loads are over by now, so another report is accepted, unlike one made while a load is
    // pending. It shares the running wait, and both complete on the same third tick.
    Library::reportOnComplete("second");
    Library::reportOnComplete("");
    tick(2);
    EXPECT_THAT(requester.take(), ElementsAre("confirmed first", "confirmed second"));
    tick();
    EXPECT_THAT(requester.take(), ElementsAre("complete first", "complete second"));
}

TEST_F(Textures, TheReportComesATenthOfASecondAfterTheLastLoadAlsoWhenThatEndsBetweenTicks)
{
    // The wait must run from the moment of loading, not from the tick before it. With 33 ms
    // already gone, the third tick comes just 67 ms after the load, so the report has to wait for
    // the fourth, at about 100 ms.
    for (const double sinceTickMs : {0.0, 1.0, 20.0, 33.0}) {
        addAtlas("late");
        tick();
        Library::loadTexture("late");
        Library::reportOnComplete("late");
        // The file arrives so long after the tick.
        host.stall(sinceTickMs);
        host.advanceUntil([&] { return !requester.events.empty(); }, 0);
        ASSERT_THAT(requester.take(), ElementsAre("confirmed late")) << sinceTickMs;
        const double loadedMs = platform::now();
        host.advanceUntil([&] { return !requester.events.empty(); }, 1000);
        EXPECT_THAT(requester.take(), ElementsAre("complete late"));
        // Ticks add up in floating point, so a wait of three may fall short of 100 ms by a
        // rounding error.
        EXPECT_GE(platform::now() - loadedMs, 100 - plTime::toleranceMs) << sinceTickMs;
        EXPECT_LT(platform::now() - loadedMs, 100 + plTime::tickMs) << sinceTickMs;
        Library::unloadTexture("late");
    }
}

TEST_F(Textures, APendingReportRefusesLoadsAndOtherReports)
{
    addAtlas("a");
    addAtlas("b");
    Library::loadTexture("a");
    Library::reportOnComplete("A");
    Library::loadTexture("b");
    Library::reportOnComplete("B");
    // Ten ticks are far more than the three that A needs, so B would have shown up if it had been
    // kept.
    tick(10);
    EXPECT_THAT(logged, ElementsAre("attempting to load a texture: b after complete report requested: A ",
                                    "A is already requested so you cannot request B "));
    EXPECT_THAT(requester.take(), ElementsAre("confirmed A", "complete A"));
    EXPECT_FALSE(Library::isLoaded("b"));
}

TEST_F(Textures, AFileThatCannotBeUsedIsReportedOnceAndHoldsNothingUp)
{
    const auto remove = [&](const std::string& name) { std::filesystem::remove(folder / name); };
    const std::vector<std::tuple<std::string, std::string, std::function<void()>>> damages = {
        {"noImage", "png", [&] { remove("noImage.png"); }},
        {"noBlocks", "atf", [&] { remove("noBlocks.atf"); }},
        {"noXml", "png", [&] { remove("noXml.xml"); }},
        {"nothing", "png", [&] { remove("nothing.png"), remove("nothing.xml"); }},
        {"cut", "png", [&] { std::filesystem::resize_file(folder / "cut.png", 40); }},
        {"torn", "png", [&] { folder.write("torn.xml", "<atlas><frame"); }},
        {"wide", "png", [&] { folder.write("wide.xml", R"(<atlas><frame width="65" height="1"/></atlas>)"); }},
        {"odd", "gif", [] {}},
    };
    // With one load at a time, sound can start only after the damaged atlas has given up its
    // place, so a failure that kept it would hold up the report.
    Library::queueLoadTextureLimit() = 1;
    addAtlas("sound");
    for (const auto& [id, extension, damage] : damages) {
        addAtlas(id, extension);
        // Comes after addAtlas(), which writes intact files, and before the load that reads them.
        damage();
        Library::unloadTexture("sound");
        Library::loadTexture(id);
        Library::loadTexture("sound");
        Library::reportOnComplete("r");
        tick(3);
        // One fault per atlas, even where the image and the XML are both gone.
        EXPECT_THAT(pl::takeFaults(), ElementsAre(HasSubstr(id)));
        EXPECT_THAT(requester.take(), ElementsAre("confirmed r", "complete r")) << id;
        EXPECT_FALSE(Library::isLoaded(id));
        EXPECT_EQ(Library::statistics().loadedTexturesCount, 1) << id;
    }
}

TEST_F(Textures, SequencesAreSharedForAsLongAsTheirAtlasIsLoaded)
{
    // Returns the address of the stored frames, so that equal results show one shared array and
    // not two equal copies. An atlas that is not loaded gives null.
    const auto firstFrame = [] { return Library::getAnimationSequence("x", "a").frames().data(); };
    addAtlas("x");
    EXPECT_EQ(firstFrame(), nullptr);
    Library::loadTexture("y");
    EXPECT_THAT(pl::takeFaults(), ElementsAre("animation a not found in x ", "Texture not found y "));

    for (int round = 0; round < 2; ++round) {
        Library::loadTexture("x");
        host.advance(0);
        ASSERT_TRUE(Library::hasAnimation("x", "a"));
        EXPECT_EQ(firstFrame(), firstFrame());
        EXPECT_EQ(firstFrame()->texture().get(), Library::getTexture("x"));
        Library::unloadTexture("x");
        // A second unload must not subtract the size again, or the total would leave zero.
        Library::unloadTexture("x");
        EXPECT_EQ(Library::statistics().loadedTexturesMB, 0);
    }
}

TEST_F(Textures, AnUnloadInMidLoadDoesNotCountTheAtlasTwice)
{
    addAtlas("x");
    Library::loadTexture("x");
    // The first request has not finished, as the host has not advanced since. Whatever still
    // arrives from it must not be added to the result of the second load.
    Library::unloadTexture("x");
    Library::loadTexture("x");
    host.advance(0);
    EXPECT_TRUE(Library::hasFrame("x", "a1"));
    EXPECT_EQ(Library::statistics().loadedTexturesCount, 1);
    EXPECT_EQ(Library::statistics().loadingTexturesCount, 0);
}

TEST_F(Textures, ASingleTextureWithoutAScaleTakesTheScenes)
{
    lmGpuScene::setTextureScaleFactor(0.5);
    platform::Pixels(1000, 512).savePng(folder / "sky.png");
    Library::addTexturePath("sky", "sky", {.directory = folder / ""});
    Library::loadTexture("sky");
    host.advance(0);
    // The path names no scale, so the scene's factor applies: 1000 / 0.5 is 2000. A side of 1000
    // is not a power of two, which is logged but does not prevent the load.
    EXPECT_EQ(requester.scene().createGpuSpriteNode().usingTextureFromLibrary("sky").width(), 2000);
    EXPECT_THAT(logged, ElementsAre("[Lumaform] Non power of 2 texture found: sky - 1000x512 "));
    EXPECT_EQ(Library::statistics().loadedTexturesMB, 2);
}

} // namespace
