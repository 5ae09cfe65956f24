/*
 * Bakes small atlases from sources that the tests write, then checks the packed sheets, the output
 * files and how many atlases each build had to bake. The packer is also driven directly with plain
 * blocks of colour. The GameContent tests read the real content folder instead, to compare
 * built-in files with those on disk and to see that background tiles join up with themselves.
 */
#include "art/Build.h"
#include "art/ContactSheet.h"
#include "art/Packer.h"
#include "assets/BuiltIn.h"
#include "bake/Studio.h"

#include <squish.h>

#include <bit>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::Not;

class Atlases : public Studio {
protected:
    // Only the cache folder varies. A build with a new cache starts without earlier results but
    // writes to the same out folder, so its files can be compared with the previous ones.
    BuildCounts build(const std::string& cache = "cache") const
    {
        return buildAtlases({.artRoot = art, .cache = folder / cache, .out = folder / "out"});
    }

    std::string output(const std::string& name) const { return readFile(folder / "out" / name); }

    static Image block(int width, int height, Rect inked, Pixel colour)
    {
        // One coloured pixel is cropped to the size of the rectangle, which counts on cropped
        // repeating the edge pixel outside the image.
        Image dot(1, 1), image(width, height);
        dot.at(0, 0) = colour;
        image.paste(dot.cropped({0, 0, inked.width, inked.height}), inked.x, inked.y);
        return image;
    }

    static Rect placeOf(pugi::xml_node frame)
    {
        const auto number = [&](const char* name) { return frame.attribute(name).as_int(); };
        return {number("x"), number("y"), number("width"), number("height")};
    }
};

TEST_F(Atlases, PackedFramesComeBackWholeAndAlikeOnesShareAPlace)
{
    // The first two have the same 10 by 7 ink at different offsets, so they can share a place and
    // differ only in their trim. The third is filled to its edges, and the fourth is blank but
    // still needs an entry.
    const Image frames[] = {block(40, 30, {5, 6, 10, 7}, red), block(40, 30, {20, 9, 10, 7}, red),
                            block(9, 9, {0, 0, 9, 9}, blue), Image(12, 12)};
    Packer packer;
    for (const Image& frame : frames)
        packer.add("f", frame);
    const auto [sheet, description] = packer.pack("a.png");
    EXPECT_TRUE(std::has_single_bit(unsigned(sheet.width())) && std::has_single_bit(unsigned(sheet.height())));

    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(description.c_str()));
    std::vector<Rect> places;
    for (const pugi::xml_node entry : xml.child("atlas").children("frame")) {
        // The size is read before emplace_back raises it, so it is the index of this entry.
        // Entries must therefore come in the order in which the frames were added.
        const Image& original = frames[places.size()];
        const Rect place = places.emplace_back(placeOf(entry));
        // An entry without a full size counts as untrimmed, and its packed size is used.
        Image restored(entry.attribute("fullWidth").as_int(place.width),
                       entry.attribute("fullHeight").as_int(place.height));
        restored.paste(sheet.cropped(place), entry.attribute("trimX").as_int(), entry.attribute("trimY").as_int());
        ASSERT_EQ(restored.width(), original.width());
        EXPECT_EQ(restored.inkBounds(), original.inkBounds());
        // Only the ink is compared, since clear pixels around it may have taken on a colour.
        EXPECT_TRUE(restored.cropped(original.inkBounds()) == original.cropped(original.inkBounds()));
    }
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0], places[1]);
    // Alpha is 0 here, so this pixel lies outside the ink and yet carries its red.
    EXPECT_EQ(sheet.at(places[0].x, places[0].y), (Pixel{255, 0, 0, 0})) << "colour bleeds into the clear rim";
    // The 9 by 9 frame with one more pixel on every side makes 11 by 11, all of it blue.
    EXPECT_TRUE(sheet.cropped({places[2].x - 1, places[2].y - 1, 11, 11}) == block(11, 11, {0, 0, 11, 11}, blue))
        << "a frame that is filled to its edge goes on beyond it";
}

TEST_F(Atlases, AFrameMayFillTheLargestSheetButNoMore)
{
    Packer packer;
    packer.add("wide", block(2048, 1100, {0, 0, 2048, 1100}, red));
    EXPECT_EQ(packer.pack("a.png").image.width(), 2048);
    // Both blocks take the full width, so they would have to be stacked, and 2200 rows exceed
    // 2048. The colour differs because alike frames would share one place.
    packer.add("another", block(2048, 1100, {0, 0, 2048, 1100}, blue));
    EXPECT_THROW(packer.pack("a.png"), std::runtime_error);
}

TEST_F(Atlases, SettingsDecideTheFilesAndTheTextureList)
{
    draw("fill", R"(<rect class="red flat" opacity=".6" width="100" height="100"/>)");
    // The loop takes its values in pairs: ground with standardATF, then hud with retina.
    write("a.art", "for id kind in ground standardATF hud retina\n atlas $id setting=$kind\n  frame f fill\n"
                   "atlas menu auto groups=play,warroom path=stem\n frame f fill\natlas logo builtin\n frame f fill");
    build();
    // Without a setting the drawing of 100 by 100 comes out at half size; the retina atlas below
    // keeps the full 100.
    EXPECT_THAT(output("stem.xml"), HasSubstr(R"(<frame name="f" x="0" y="0" width="50" height="50"/>)"));
    EXPECT_THAT(output("hud-hd.xml"), HasSubstr(R"(width="100")"));
    EXPECT_THAT(output("builtin/textures/logo.png"), testing::StartsWith("\x89PNG"));
    EXPECT_THAT(
        output("builtin/textures.xml"),
        AllOf(HasSubstr(R"(<atlas id="menu" path="stem" auto="true" groups="play,warroom" setting="standard"/>)"),
              Not(HasSubstr("logo"))));

    const std::string dds = output("ground.atf");
    // A DDS header takes 128 bytes and DXT5 one byte per pixel, so the 50 by 50 frame lies on a
    // sheet of 64 by 64.
    ASSERT_EQ(dds.size(), 128u + 64 * 64);
    EXPECT_EQ(dds.substr(0, 4) + dds.substr(84, 4), "DDS DXT5");
    Pixel pixels[16];
    // squish writes 16 pixels of four bytes each, red first, so Pixel must have exactly that
    // layout.
    squish::Decompress(&pixels[0].red, &dds[128], squish::kDxt5);
    // Index 5 is the second pixel of the second row in the block. Its alpha is 0.6 * 255 = 153.
    EXPECT_EQ(pixels[5], (Pixel{255, 0, 0, 153}));
}

// Each build is compared with what the cache holds from the steps before, so the order of the
// steps matters.
TEST_F(Atlases, OnlyWhatChangedIsBakedAgainAndTheResultIsAlwaysTheSame)
{
    draw("common/kit", R"(<circle id="gem" class="red" r="20"/>)");
    draw("ring", R"(<use href="common/kit.svg#gem" x="50" y="50"/>)");
    draw("box", R"(<rect id="box" class="blue" width="9" height="9"/>)");
    write("a.art", "atlas a\n frame f ring");
    write("sub/b.art", "motion m 2\n key 1 box=10\natlas b\n anim m box");
    EXPECT_EQ(build().baked, 2u);
    EXPECT_EQ(build().baked, 0u);
    const std::string first = output("a.png");
    // An unused cache forces both atlases to be baked anew, and the same bytes must come out.
    EXPECT_EQ(build("another cache").baked, 2u);
    EXPECT_EQ(output("a.png"), first);

    // The ring uses the gem, so atlas a changes although its own drawing and source do not.
    draw("common/kit", R"(<circle id="gem" class="red" r="30"/>)");
    EXPECT_EQ(build().baked, 1u) << "a piece that is only used by another";
    EXPECT_NE(output("a.png"), first);
    write("sub/b.art", "motion m 2\n key 1 box=20\natlas b\n anim m box");
    EXPECT_EQ(build().baked, 1u) << "a motion";
    // Atlas b is described in sub, where this box now takes precedence over the one in the root
    // folder.
    draw("sub/box", R"(<rect id="box" class="red" width="9" height="9"/>)");
    EXPECT_EQ(build().baked, 1u) << "a new file that is found before the old one";
    write("common/palette.css", ".red{color:#a00}");
    EXPECT_EQ(build().baked, 2u) << "the palette";
}

TEST_F(Atlases, AContactSheetIgnoresOtherPeoplesFaultsAndPointsOutItsOwn)
{
    draw("imp", R"(<rect id="body" class="red" x="40" y="40" width="20" height="20"/>)");
    // The body spans 40 to 60, and moving it by 50 takes it to 90 to 110, past the right edge at
    // 100. No piece of the drawing is called tail.
    write("a.art", "motion run 2\n key 1 body.x=50 tail=10\natlas imp from=imp\n anim run");
    write("broken.art", "nonsense");
    EXPECT_THAT(makeContactSheet(findAtlases(art, {"im*"}), art, {}).notes,
                testing::ElementsAre("imp run: touches the frame at the right", "imp run: has no joint tail"));
    // The full build reads broken.art too and stops at it.
    EXPECT_THROW(build(), std::runtime_error);
}

TEST(GameContent, BuiltInFilesAreCompiledInUnchanged)
{
    const fs::path content = CONTENT_FOLDER;
    for (const fs::path& level : findFiles(content / "levels", ".xml"))
        EXPECT_EQ(builtInFile("levels/" + level.filename().string()), readFile(level));
    for (const char* path : {"textures.xml", "texturePipeline.xml", "castleRock.xml", "textures/loadload.png",
                             "textures/KelvornLogo.xml", "sounds/flag_drop.ogg"})
        EXPECT_FALSE(builtInFile(path).value_or("").empty()) << path;
    // A folder is not a file, so its name finds nothing.
    EXPECT_FALSE(builtInFile("levels"));
}

TEST(GameContent, LandscapeTilesMeetThemselves)
{
    const fs::path art = CONTENT_FOLDER "/art";
    Drawings drawings(art);
    for (const Atlas& atlas : findAtlases(art, {"*V?_bg?"})) {
        const Image tile = renderFrame(atlas, atlas.frames().front(), drawings, 0.25).image;
        const auto rowsThatJump = [&](int left, int right) {
            int rows = 0;
            for (int y = 0; y < tile.height(); ++y) {
                const Pixel a = tile.at(left, y), b = tile.at(right, y);
                // Green is weighted by alpha so that colour in clear pixels does not count. For
                // opaque pixels, 100 against 120 differs by 5100, which is above 4080 and counts;
                // 100 against 110 does not.
                rows += std::abs(a.green * a.alpha - b.green * b.alpha) > 16 * 255;
            }
            return rows;
        };
        const int last = tile.width() - 1;
        // Side by side, the last column meets the first. That seam may jump in at most 8 rows more
        // than the worse of two ordinary neighbouring pairs, so a richly detailed tile is measured
        // by its own detail.
        EXPECT_LE(rowsThatJump(last, 0), std::max(rowsThatJump(0, 1), rowsThatJump(last - 1, last)) + 8) << atlas.id();
    }
}

} // namespace
} // namespace bake
