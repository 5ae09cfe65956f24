#include "platform/Files.h"
#include "platform/HeadlessHost.h"
#include "platform/TemporaryFolder.h"
#include "platform/display/BitmapView.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/sdl/OffscreenDisplay.h"

#include <gmock/gmock.h>
#include <squish.h>

#include <numbers>

namespace platform {
namespace {

using namespace testing;

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba green{0, 255, 0, 255};

MATCHER_P(Shows, color, "")
{
    *result_listener << int(arg.r) << ' ' << int(arg.g) << ' ' << int(arg.b);
    const auto near = [&](int channel, int shift) { return std::abs(channel - ((color >> shift) & 255)) <= 3; };
    return near(arg.r, 16) && near(arg.g, 8) && near(arg.b, 0);
}

/// 8 by 4: red on the left, green on the right.
Pixels redAndGreen()
{
    Pixels pixels(8, 4, red);
    for (int i = 0; i < 16; ++i)
        pixels.at(4 + i % 4, i / 4) = green;
    return pixels;
}

std::string ddsOf(const Pixels& pixels)
{
    std::string file(128 + pixels.data.size(), '\0');
    file.replace(0, 4, "DDS ").replace(84, 4, "DXT5");
    file[12] = static_cast<char>(pixels.height);
    file[16] = static_cast<char>(pixels.width);
    squish::CompressImage(&pixels.data.front().r, pixels.width, pixels.height, &file[128], squish::kDxt5);
    return file;
}

constexpr std::string_view description = R"(<atlas>
    <frame name="walk_02" x="4" y="0" width="4" height="4" trimX="2" trimY="4" fullWidth="8" fullHeight="8"/>
    <frame name="walk_01" x="0" y="0" width="4" height="4"/>
    <frame name="wall" x="0" y="0" width="8" height="4"/>
</atlas>)";

struct Drawing : Test {
    explicit Drawing(bool software = false)
        : host({.width = 64, .height = 64, .dataFolder = data.path(), .softwareRenderer = software})
    {
    }

    Image& show(std::string_view frame) { return host.gpuStage().createChild<Image>(*atlas->find(frame)); }

    TemporaryFolder data;
    HeadlessHost host;
    std::optional<TextureAtlas> atlas = *TextureAtlas::parse(Texture::create(Bitmap(redAndGreen()), 0.5), description);
};

struct EitherRenderer : Drawing, WithParamInterface<bool> {
    EitherRenderer() : Drawing(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(, EitherRenderer, Bool(), [](auto& info) { return info.param ? "Software" : "Accelerated"; });

TEST_P(EitherRenderer, DrawsATrimmedFrameMirroredAndTurnedAboutItsPivot)
{
    Image& image = show("walk_02");
    EXPECT_EQ(image.width(), 16);
    image.x = image.y = 32;
    image.pivotX = 16;
    image.scaleX = -1;
    host.gpuStage().pivotY = 64;
    host.gpuStage().rotation = std::numbers::pi / 2;

    const Pixels shot = host.screenshot();
    EXPECT_THAT(shot.at(20, 40), Shows(0x00FF00));
    EXPECT_THAT(shot.at(28, 40), Shows(0));
    EXPECT_THAT(shot.at(20, 34), Shows(0));
}

TEST_P(EitherRenderer, MultipliesTintAndAlphaAndPutsTheClassicListOnTop)
{
    host.gpuStage().alpha = 0.5;
    show("wall").color = 0x80FFFF;
    host.stage().createChild<Shape>().addRect({0, 4, 16, 4}, {.color = 0x0000FF, .alpha = 0.5});

    const Pixels shot = host.screenshot();
    EXPECT_THAT(shot.at(2, 2), Shows(0x400000));
    EXPECT_THAT(shot.at(12, 6), Shows(0x004080));
}

TEST_P(EitherRenderer, AlignsTextInItsBox)
{
    const TextStyle style{.fontSize = 20, .color = 0xFFFFFF, .hAlign = HAlign::right, .vAlign = VAlign::bottom};
    host.gpuStage().createChild<TextField>(64, 64, "H", style);

    const Pixels shot = host.screenshot();
    Extent ink;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (shot.data[y * 64 + x].r > 128)
                ink.add(Point{double(x), double(y)});
    ASSERT_TRUE(ink.rect());
    EXPECT_NEAR(ink.rect()->right(), 62, 2);
    EXPECT_NEAR(ink.rect()->bottom(), 58, 2);
    EXPECT_NEAR(ink.rect()->height, 13, 2);
}

TEST_F(Drawing, BlendsInEveryMode)
{
    const std::pair<BlendMode, int> cases[] = {
        {BlendMode::normal, 0xC04040}, {BlendMode::add, 0xFF8080}, {BlendMode::screen, 0xC08080}};
    host.gpuStage().createChild<Shape>().addRect({0, 0, 64, 64}, {0x808080});
    Image& image = show("walk_01");
    image.alpha = 0.5;
    for (const auto& [mode, expected] : cases) {
        image.blendMode = mode;
        EXPECT_THAT(host.screenshot().at(4, 4), Shows(expected));
    }
}

TEST_F(Drawing, SmoothsEachImageItsOwnWayAndNeverBleeds)
{
    for (const auto& [frame, y, smoothing] : {std::tuple{"wall", 0, Smoothing::none},
                                              {"wall", 10, Smoothing::bilinear},
                                              {"walk_01", 20, Smoothing::bilinear}}) {
        Image& image = show(frame);
        image.y = y;
        image.smoothing = smoothing;
        image.setWidth(64);
    }
    const Pixels shot = host.screenshot();
    EXPECT_THAT(shot.at(31, 4), Shows(0xFF0000));
    EXPECT_NEAR(shot.at(31, 14).g, 128, 20);
    EXPECT_THAT(shot.at(63, 24), Shows(0xFF0000));
}

TEST_F(Drawing, TransparentPixelsLeaveNoDarkFringe)
{
    Pixels edge(2, 1);
    edge.at(0, 0) = {255, 255, 255, 255};
    host.gpuStage().createChild<Shape>().addRect({0, 0, 64, 64});
    host.gpuStage().createChild<BitmapView>(Bitmap(edge)).scaleX = 32;
    EXPECT_THAT(host.screenshot().at(32, 0), Shows(0xFFFFFF));
}

TEST_F(Drawing, AFrameWhoseTextureIsGoneKeepsItsSizeAndDrawsNothing)
{
    const Image& image = show("walk_01");
    EXPECT_THAT(host.screenshot().at(4, 4), Shows(0xFF0000));
    atlas.reset();
    EXPECT_THAT(host.screenshot().at(4, 4), Shows(0));
    EXPECT_EQ(image.width(), 8);
}

TEST_F(Drawing, TexturesComeBackAfterALostDevice)
{
    BitmapView view(*Bitmap::fromBytes(ddsOf(redAndGreen())));
    OffscreenDisplay display(false);
    Renderer& renderer = display.prepare(8, 4);
    for (int frame = 0; frame < 2; ++frame) {
        renderer.beginFrame();
        view.draw(renderer, {});
        renderer.endFrame();
        EXPECT_THAT(display.read().at(6, 2), Shows(0x00FF00));
        renderer.deviceLost();
    }
}

TEST_F(Drawing, ATextureFromAFileReadsItAgainAfterALostDevice)
{
    redAndGreen().savePng(data / "picture.png");
    BitmapView view(*Bitmap::fromFile("picture.png"));
    OffscreenDisplay display(false);
    Renderer& renderer = display.prepare(8, 4);
    const auto leftColour = [&] {
        renderer.beginFrame();
        view.draw(renderer, {});
        renderer.endFrame();
        return display.read().at(1, 2);
    };
    EXPECT_THAT(leftColour(), Shows(0xFF0000));
    Pixels(8, 4, green).savePng(data / "picture.png");
    EXPECT_THAT(leftColour(), Shows(0xFF0000));
    renderer.deviceLost();
    EXPECT_THAT(leftColour(), Shows(0x00FF00));
    Pixels(4, 4, green).savePng(data / "picture.png");
    renderer.deviceLost();
    EXPECT_THAT(leftColour(), Shows(0)) << "a picture of another size";
    std::filesystem::remove(data / "picture.png");
    renderer.deviceLost();
    EXPECT_THAT(leftColour(), Shows(0));
}

TEST_F(Drawing, LoadsBothFormatsAndReportsBrokenFiles)
{
    redAndGreen().savePng(data / "whole.png");
    const std::string png = *readFile("whole.png");
    const std::string dds = ddsOf(redAndGreen());
    data.write("whole.atf", dds);
    data.write("cut.png", png.substr(0, png.size() - 20));
    data.write("cut.atf", dds.substr(0, dds.size() - 1));
    data.write("endless.png", std::string(png).replace(33, 4, "\0\0\x6D\x01", 4));
    data.write("vast.png", std::string(png).replace(16, 8, "\0\0\x40\0\0\0\x40\0", 8));
    data.write("text.png", "not a picture");

    auto& view = host.stage().createChild<BitmapView>();
    for (const std::string file :
         {"whole.png", "whole.atf", "cut.png", "cut.atf", "endless.png", "vast.png", "text.png", "absent.png"}) {
        SCOPED_TRACE(file);
        std::string outcome;
        view.unload();
        view.load(
            file, [&] { outcome += "loaded"; }, [&](const std::string& error) { outcome += error; });
        host.advance(0);
        const bool whole = file.starts_with("whole");
        EXPECT_THAT(outcome, HasSubstr(whole ? "loaded" : file));
        EXPECT_THAT(host.screenshot().at(6, 2), Shows(whole ? 0x00FF00 : 0));
    }
}

TEST_F(Drawing, AnAtlasFindsFramesByPrefixInNameOrderAndRefusesBadDescriptions)
{
    EXPECT_THAT(atlas->framesWithPrefix("walk"),
                ElementsAre(Property(&TextureFrame::width, 8), Property(&TextureFrame::width, 16)));
    EXPECT_EQ(atlas->find("walk"), nullptr);

    for (const char* bad :
         {"<atlas><frame", "<other/>", R"(<atlas><frame name="a" x="5" width="4" height="4"/></atlas>)",
          R"(<atlas><frame name="a" width="nan" height="4"/></atlas>)"})
        EXPECT_FALSE(TextureAtlas::parse(atlas->texture(), bad)) << bad;
}

TEST_F(Drawing, ParticlesFlyAndTheSystemCompletesOnceTheLastIsGone)
{
    const auto effect = ParticleEffect::parse(
        R"(<particles rate="30"><life value="1"/><speed value="40"/><endAlpha value="1"/></particles>)");
    auto& system = host.gpuStage().createChild<ParticleSystem>(*effect, *atlas->find("walk_01"));
    int completions = 0;
    const auto hook = system.completed.connect([&] { ++completions; });

    system.emitter = {0, 32};
    system.start(0.2);
    host.advance(1000);
    const Pixels shot = host.screenshot();
    EXPECT_THAT(shot.at(35, 32), Shows(0xFF0000));
    EXPECT_THAT(shot.at(5, 32), Shows(0));
    EXPECT_EQ(completions, 0);

    host.advance(1000);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace platform
