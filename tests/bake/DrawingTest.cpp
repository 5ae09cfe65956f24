/*
 * Renders small SVG drawings through short .art sources and checks single pixels, the bounds of
 * the ink or the error text. Tests first put their drawings in place and then hand a source to
 * render or boundsOf, whose results follow the order of the frames. Frames here measure 100 by 100
 * unless a size is given, and y grows downwards, so a turn by a positive angle goes clockwise.
 * Shapes of class flat have no outline, which makes their bounds exact.
 */
#include "bake/Studio.h"

namespace bake {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using Art = Studio;

TEST_F(Art, ShapesAreOutlinedAndLitFromTheUpperLeftHoweverTheyAreTurned)
{
    draw("box", R"(<rect class="grey" x="-30" y="-30" width="60" height="60"/>)");
    // Centred, the box covers 20 to 80. The pixel at 18 is outline, the left edge is lighter than
    // the middle and the bottom is darker. All three frames must agree, so the light may not turn
    // with the drawing.
    for (const Image& image : render("atlas a from=box anchor=center\n frame plain\n frame mirrored scale=-1,1\n"
                                     " frame turned rotate=180")) {
        EXPECT_EQ(image.at(18, 50), (Pixel{0, 0, 0, 255}));
        EXPECT_EQ(image.at(50, 50), (Pixel{136, 136, 136, 255}));
        EXPECT_GT(image.at(20, 50).red, 136);
        EXPECT_LT(image.at(50, 78).red, 136);
    }
}

TEST_F(Art, MergedShapesShareAnOutlineAndDetailsStayInTheirHost)
{
    draw("blob", R"(<g class="red plain merge"><path d="M10 10h40v40H10z"/><path d="M40 10h40v40H40z"/></g>
                    <path class="blue flat in" d="M0 40h100v60H0z"/>)");
    const Image image = render("atlas a\n frame f blob")[0];
    // This lies 2 pixels left of the second square, where its outline would show if the two were
    // not merged.
    EXPECT_EQ(image.at(38, 20), red);
    EXPECT_EQ(image.at(60, 45), blue);
    // The merged squares cover 10 to 80 by 10 to 50, and an outline of 3 pixels makes that 7 to 83
    // by 7 to 53. The blue path is far larger, so it must be cut off at its host.
    EXPECT_EQ(image.inkBounds(127), (Rect{7, 7, 76, 46}));
}

TEST_F(Art, VariantsChangeColoursAndGearAlsoInPiecesOfOtherFiles)
{
    // The text contains a bracket followed by a quote, after #g, which would end a plain raw
    // string; hence the delimiter.
    draw("common/kit", R"svg(<linearGradient id="g"><stop class="red"/></linearGradient>
                          <rect id="gem" fill="url(#g)" width="10" height="10"/>
                          <rect id="club" class="red flat" width="5" height="30"/>)svg");
    draw("imp", R"(<g id="hand" data-pivot="50 50"><use href="common/kit.svg#gem" x="50" y="50"/></g>
                   <rect class="red flat armor" display="none" width="10" height="10"/>)");
    const auto images = render("atlas a from=imp\n frame plain\n frame armored show=armor red=blue\n"
                               " frame armed swap=hand:common/kit#club");
    // The armor is hidden by default, so only the gem leaves ink.
    EXPECT_EQ(images[0].inkBounds(), (Rect{50, 50, 10, 10}));
    EXPECT_EQ(images[0].at(55, 55), red);
    // The gem gets its red from a gradient in another file, and red=blue must reach that as well.
    EXPECT_EQ(images[1].at(55, 55), blue);
    EXPECT_EQ(images[1].at(5, 5), blue);
    // The club replaces the contents of the hand and hangs at the hand's pivot, 50 50.
    EXPECT_EQ(images[2].inkBounds(), (Rect{50, 50, 5, 30}));
}

TEST_F(Art, NestedJointsTurnAboutTheirPivots)
{
    draw("arm", R"(<g id="upper" data-pivot="50 50">
                     <rect id="hand" data-pivot="70 50" class="red flat" x="70" y="48" width="20" height="4"/></g>)");
    // Turning the upper arm by 90 about 50,50 takes the hand from the right to below, and its
    // pivot from 70,50 to 50,70. The hand then turns by 90 about that moved pivot and points left.
    // Key 2 does not name the upper arm, which keeps its angle.
    EXPECT_THAT(boundsOf("motion bend 3\n key 1 upper=90\n key 2 hand=90\natlas a from=arm\n anim bend"),
                ElementsAre(Rect{70, 48, 20, 4}, Rect{48, 70, 4, 20}, Rect{30, 68, 20, 4}));
}

TEST_F(Art, KeysAreEasedAndLoopsReturnWithoutRepeatingAFrame)
{
    draw("dot", R"(<rect id="dot" class="red flat" width="2" height="2"/>)");
    // The numbers are the left edge in each frame. Linear gives 64 * 1/4 = 16 in frame 1, and in
    // squares the fraction: 64 * 1/16 = 4. With hold the old value stays until the key is reached.
    // A loop of 4 would be back at its start in frame 4, which is not drawn. The wave adds 20
    // times a sine to 30, a quarter turn per frame.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"5\n key 4 linear dot.x=64", {0, 16, 32, 48, 64}},
        {"5\n key 4 in dot.x=64", {0, 4, 16, 36, 64}},
        {"5\n key 2 hold dot.x=64\n key 4 dot.y=8", {0, 0, 64, 64, 64}},
        {"5\n key 1 dot.x=60\n key 3 dot.x=60\n key 4 rest", {0, 60, 60, 60, 0}},
        {"4 loop\n key 2 dot.x=64", {0, 32, 64, 32}},
        {"4 loop\n key 0 dot.x=30\n wave dot.x=20", {30, 50, 30, 10}},
    };
    for (const auto& [motion, expected] : cases) {
        std::vector<int> lefts;
        for (const Rect& bounds : boundsOf("motion m " + motion + "\natlas a from=dot\n anim m"))
            lefts.push_back(bounds.x);
        EXPECT_EQ(lefts, expected) << motion;
    }
}

TEST_F(Art, PlantedFeetStayLevelAndGoBackEvenlyWhileTheBodySways)
{
    draw("leg", R"(<g id="body" data-pivot="50 0"><g id="hip" data-pivot="50 20"><g id="knee" data-pivot="75 50">
                     <rect id="foot" data-pivot="50 80" class="red flat" x="50" y="80" width="20" height="4"/>
                   </g></g></g>)");
    const auto feet = boundsOf("motion walk 8 loop\n leg hip knee foot stride=40 lift=10 duty=.5\n"
                               " wave body=10 body.y=4\natlas a from=leg\n anim walk");
    // With a duty of .5 the foot stands for 4 of the 8 frames and covers the stride of 40 in them,
    // 10 per frame. It must stay at y 80 although the body above it turns and bobs, so the joints
    // have to make up for that.
    for (int frame = 0; frame <= 4; ++frame)
        EXPECT_EQ(feet[frame], (Rect{70 - 10 * frame, 80, 20, 4}));
    // Frame 6 is the middle of the swing: halfway along the stride at x 50 and lifted by 10, to y
    // 70.
    EXPECT_EQ(feet[6], (Rect{50, 70, 20, 4}));
}

TEST_F(Art, GaugesRunFromEmptyToFull)
{
    draw("fill", R"(<rect class="red flat" width="100" height="100"/>)");
    // 101 frames give steps of exactly one hundredth, so frame 37 is 37 pixels wide.
    const auto bar = boundsOf("atlas a\n anim bar 101 fill bar=0>1 box=0,0,100,100");
    for (int frame = 0; frame <= 100; ++frame)
        EXPECT_EQ(bar[frame].width, frame);
    const auto ring = boundsOf("atlas a\n anim ring 5 fill ring=0>1 centre=50,50");
    // The ring fills clockwise from the top by quarters: the upper right, then the right half.
    // Three quarters already touch all four sides, so the last two bounds are equal.
    EXPECT_THAT(ring, ElementsAre(Rect{}, Rect{50, 0, 50, 50}, Rect{50, 0, 50, 100}, Rect{0, 0, 100, 100},
                                  Rect{0, 0, 100, 100}));
}

TEST_F(Art, ParticlesFollowTheirSeedAndComeToLieOnTheFloor)
{
    draw("bit", R"(<rect class="red flat" x="-1" y="-2" width="2" height="2"/>)");
    const auto burst = [&](int seed) {
        return render(fmt::format("atlas a size=100,100 anchor=center\n anim effect 6\n"
                                  "  emit bit count=9 distance=10..40 fall=200 floor=30 seed={}",
                                  seed));
    };
    EXPECT_TRUE(burst(1) == burst(1));
    EXPECT_FALSE(burst(1) == burst(2));
    const Rect lying = burst(1).back().inkBounds();
    // The centred origin puts the floor at 50 + 30 = 80. The bit reaches from 2 above its own
    // origin down to it, so at rest it covers 78 to 80. A height of 2 means that all the bits lie
    // there.
    EXPECT_EQ(lying.y, 78);
    EXPECT_EQ(lying.height, 2);
}

TEST_F(Art, DefinesAndLoopsNameFramesAndAnAnimationSplitsOverAtlases)
{
    // For a side of 5 the frame is 5 * 2 + 1 = 11 wide, while the rectangle stays 5 by 4 in both
    // states.
    write("common/kit.art", "define icon name side\n for state in on off\n  frame ${name}_$state size=$($side*2+1),4\n"
                            "   <rect class=\"red flat\" width=\"$side\" height=\"4\"/>");
    EXPECT_THAT(boundsOf("include common/kit\natlas a\n icon bow 5"), Each(Rect{0, 0, 5, 4}));

    write("b.art", "for n in 1 2\n atlas b$n\n  anim idle 5 part=$n/2");
    std::vector<std::string> names;
    // The source that boundsOf rendered is still in the folder, so atlas a is found along with b1
    // and b2.
    for (const Atlas& atlas : findAtlases(art, {}))
        for (const Frame& frame : atlas.frames())
            names.push_back(atlas.id() + " " + frame.name);
    // Five frames in two parts split into 2 and 3, and the numbering runs on from b1 to b2.
    EXPECT_THAT(names, ElementsAre("a bow_on", "a bow_off", "b1 idle0000", "b1 idle0001", "b2 idle0002", "b2 idle0003",
                                   "b2 idle0004"));
}

TEST_F(Art, ABadSourceIsReportedWithItsFileLineAndReason)
{
    draw("ok", R"(<rect class="red" width="9" height="9"/>)");
    draw("unpainted", "\n<rect class=\"rde\"/>");
    draw("torn", "\n\n<g>");
    draw("endless", R"(<g id="a"><use href="#a"/></g>)");
    // The faulty drawings lie in the folder for every case, so they may only be reported once a
    // frame uses them. The entry for torn stops after the line number and leaves the wording of
    // the reason open.
    const std::pair<const char*, const char*> cases[] = {
        {"atlas a\n frame f missing", "a.art:2: there is no drawing 'missing'"},
        {"atlas a\n frame f ok#hat", "a.art:2: ok.svg has no '#hat'"},
        {"atlas a\n frame f ok scael=2", "a.art:2: 'scael' is not an option"},
        {"atlas a\n frame f ok\n  draw ok at=1,x", "a.art:3: 'x' is not a number"},
        {"atlas a\n anim walk ok", "a.art:2: 'walk' needs a number of frames"},
        {"atlas a\n frame f ok\n frame f ok", "a.art:3: there is already a frame 'f'"},
        {"atlas a\n frame f ok\natlas b path=a\n frame f ok", "a.art:3: 'a' is already taken"},
        {"motion m 4\n key 2 arm.z=1", "a.art:2: '.z' is not a channel"},
        {"define d\n d\nd", "a.art:2: defines or includes go round in a circle"},
        {"atlas a\n frame f unpainted", "unpainted.svg:2: this rect has no colour"},
        {"atlas a\n frame f torn", "torn.svg:3: "},
        {"atlas a\n frame f endless", "endless.svg:1: pieces use each other in a circle"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { render(entry.first); }, testing::ThrowsMessage<std::exception>(HasSubstr(entry.second)));
}

} // namespace
} // namespace bake
