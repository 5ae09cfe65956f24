/*
 * Checks where nodes end up on the display, how they keep their pivot, stretch and smoothing, and
 * what remains of them after a release. The fixture's scene has two layers named gui, one in each
 * display list, so the same attach call sends a shape to the input layer and a picture to the GPU
 * layer. Several tests go on using a node after release(), because the object returns to a pool
 * and may come back as a new node.
 */
#include "lumaform/nodes/lmWireframeNode.h"
#include "platform/TemporaryFolder.h"
#include "support/SceneTest.h"

#include <numbers>

using platform::Point;
using platform::Rect;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

Point placeOf(const lmSceneNode& node)
{
    return {node.content()->x, node.content()->y};
}

class Nodes : public SceneTest {
protected:
    Nodes() { loadAtlas("art", {{.prefix = "card", .width = 200, .height = 100}}); }

    lmGpuSpriteNode& card(plName id = {})
    {
        return scene.createGpuSpriteNode(id).usingTextureFromLibraryAtlas("art", "card");
    }

    plElement& element = pl::create<plElement>();
    plSceneT& scene = element.scene();
    lmLayerNode& input = scene.createLayerNode("gui").enableInput();
    lmGpuLayerNode& gui = scene.createGpuLayerNode("gui");
};

TEST_F(Nodes, AnIdStaysWithItsFirstHolderAndIsNotHandedOn)
{
    auto& first = card("a");
    // A refused duplicate does not hold the id, so releasing it leaves first registered. The third
    // card lives on without the id, and once first is gone the lookup gives null instead of that
    // card.
    card("a").release();
    card("a");
    // Ids belong to one scene, so this use of the same id adds no third log line.
    pl::create<plElement>().scene().createShapeNode("a");
    EXPECT_THAT(logged, ElementsAre("duplicate scene node id: a ", "duplicate scene node id: a "));
    EXPECT_EQ(scene.get<lmGpuSpriteNode>("a"), &first);
    EXPECT_EQ(scene.get<lmShapeNode>("a"), nullptr);
    first.release();
    EXPECT_EQ(scene.get("a"), nullptr);

    auto& nameless = card();
    EXPECT_EQ(scene.get(plName::intern("node_" + std::to_string(nameless.uid()))), &nameless);
}

TEST_F(Nodes, TheOffsetMovesNodesOfBothListsAndNoLayer)
{
    auto& area = scene.createShapeNode().asRect(100, 50).center().attach("gui");
    auto& picture = card().center().at(1, 2).attach("gui");
    scene.setNodeOffsetX(10);
    scene.setNodeOffsetY(20);
    // A shape is centred by moving its content: -50 + 10 and -25 + 20. The picture is centred
    // through its pivot, so its content shows the plain position plus the offset.
    EXPECT_EQ(placeOf(area), (Point{-40, -5}));
    EXPECT_EQ(placeOf(picture), (Point{11, 22}));
    EXPECT_EQ(placeOf(gui), Point{});
    EXPECT_EQ(area.parent(), input.content());
    EXPECT_EQ(picture.parent(), gui.content());
}

TEST_F(Nodes, TheSameOffsetAgainPlacesWhatHasChangedSince)
{
    auto& standing = card().at(1, 2);
    auto& group = scene.createGpuTransformNode("group").center();
    auto& joining = card().at(3, 4);
    scene.setNodeOffset(10, 20);

    auto& late = card();
    // Repeated values are not skipped: late was created after the first call and gets its offset
    // now. Standing is placed anew from 1, 2; adding the offset a second time would give 21, 42.
    scene.setNodeOffset(10, 20);
    EXPECT_EQ(placeOf(standing), (Point{11, 22}));
    EXPECT_EQ(placeOf(late), (Point{10, 20}));

    // The group is not told that its bounds grow, and its pivot follows them all the same.
    joining.attach(group);
    scene.setNodeOffset(10, 20);
    EXPECT_EQ((Point{group.pivotX(), group.pivotY()}), (Point{100, 50}));
}

TEST_F(Nodes, ACentredPictureStaysPutWhenMirroredTurnedOrShrunkToNothing)
{
    auto& picture = card().center();
    for (const auto& [scale, radians] : {std::pair{2.0, 0.0}, {-1, 0}, {1, 0.7}, {0, 0}}) {
        // The pivot is in the picture's own unscaled units, half of 200 by 100. Working it out
        // from the displayed size would divide by zero at scale 0 and be upset by the turn of 0.7.
        picture.setRotation(radians).setScale(scale);
        EXPECT_EQ((Point{picture.pivotX(), picture.pivotY()}), (Point{100, 50})) << scale;
    }
    picture.setScaleX(-1).setScaleY(1).setRotation(std::numbers::pi / 2);
    // A quarter turn makes the height of 100 the width. The tolerance is needed because the cosine
    // of this angle is not exactly zero in doubles.
    EXPECT_NEAR(picture.width(), 100, 1e-9);
}

TEST_F(Nodes, AStretchSurvivesARefreshAndLeavesTheScaleAlone)
{
    auto& picture = card().setWidth(500);
    scene.setNodeOffset(1, 1);
    // Stretching 200 to 500 is a factor of 2.5, which must outlast the refresh without showing up
    // in scaleX().
    EXPECT_EQ(picture.width(), 500);
    EXPECT_EQ(picture.scaleX(), 1);
}

TEST_F(Nodes, AttachingAgainBringsToTheFront)
{
    auto& group = scene.createGpuTransformNode("group");
    auto& back = card().attach(group);
    auto& front = card().attach(group);
    back.bringToFront();
    // Later children are drawn in front, so back moves to the end of the list.
    EXPECT_THAT(back.parent()->children(), ElementsAre(front.content(), back.content()));

    group.release();
    EXPECT_EQ(back.detach().parent(), nullptr);
    back.attach("nowhere");
    EXPECT_THAT(pl::takeFaults(), ElementsAre(StartsWith("no layer nowhere")));
}

TEST_F(Nodes, PooledNodesAndToolsComeBackCleanThoughUsedAfterTheirRelease)
{
    auto& first = card("a").smooth().center().setScaleX(-1).setScaleY(0.5).attach("gui");
    element.release();
    EXPECT_THAT(static_cast<platform::Container*>(gui.content())->children(), ElementsAre());
    // The node went with its element, so these calls reach a released object. They must not fail,
    // put it back on the layer or mark whatever the pool hands out next.
    first.at(5, 5).center().attach("gui").image().color = 0;
    scene.setNodeOffset(7, 7);
    tick();

    // Enough to draw every pooled tool again.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pl::create<plElement>().scene().nodeOffsetX(), 0);
    auto& second = pl::create<plElement>().scene().createGpuSpriteNode();
    // The checks below mean something only if the pool returned the same object, so the test stops
    // here otherwise.
    ASSERT_EQ(&second, &first);
    EXPECT_FALSE(second.hasImage());
    // Its new content is unscaled; a pause that puts back what the node says of its scale would shrink it.
    EXPECT_EQ(second.scaleX(), 1);
    EXPECT_EQ(second.scaleY(), 1);
    second.usingTextureFromLibraryAtlas("art", "card").tempSmooth(false);
    EXPECT_FALSE(second.isSmooth());
    EXPECT_EQ(second.content()->bounds(), (Rect{0, 0, 200, 100}));
}

TEST_F(Nodes, TemporarySmoothingFallsBackToWhatTheNodeChose)
{
    auto& fromLibrary = card();
    auto& chosen = card().smooth();
    auto& crisp = card().smooth(false);
    EXPECT_TRUE(fromLibrary.isSmooth());
    scene.whisper(msg::tempSmooth, true);
    EXPECT_TRUE(crisp.isSmooth());
    scene.whisper(msg::tempSmooth, false);
    // Without a choice of its own a node falls back to unsmoothed, even though the library had
    // made it smooth at first.
    EXPECT_FALSE(fromLibrary.isSmooth());
    EXPECT_TRUE(chosen.isSmooth());
    EXPECT_FALSE(crisp.isSmooth());
}

TEST_F(Nodes, AMissingFrameLeavesAnEmptyNodeThatCanBeUsed)
{
    for (const auto& [atlas, frame] : {std::pair{"art", "Card"}, {"absent", "card"}}) {
        auto& node = scene.createGpuSpriteNode().usingTextureFromLibraryAtlas(atlas, frame).center().attach("gui");
        node.image().pivotX = 9;
        EXPECT_EQ(node.width(), 0);
        EXPECT_THAT(pl::takeFaults(), ElementsAre(AllOf(testing::HasSubstr(atlas), testing::HasSubstr(frame))));
    }
}

TEST_F(Nodes, APictureIsDrawnTintedUntilItsAtlasIsUnloaded)
{
    auto& picture = card().at(100, 100).attach("gui");
    picture.image().color = 0xFF0000;
    gui.setScale(0.5);
    // The card covers 100 to 300 by 100 to 200 in the layer, and half of that on screen, so the
    // point 60, 60 lies inside it. After the unload the point is black, but the node keeps its
    // size.
    EXPECT_EQ(host.screenshot().at(60, 60), (platform::Rgba{255, 0, 0, 255}));
    lmGpuTextureLibrary::unloadTexture("art");
    EXPECT_EQ(host.screenshot().at(60, 60), (platform::Rgba{0, 0, 0, 255}));
    EXPECT_EQ(picture.width(), 200);
}

TEST_F(Nodes, TextIsCentredByItsBox)
{
    auto& label = scene.createGpuTextNode().usingText("a", 300, 80, {.fontSize = 30}).center().setText("b");
    // The bounds are those of the box, half of 300 and 80 to either side, whatever the text is.
    EXPECT_EQ(label.content()->bounds(), (Rect{-150, -40, 300, 80}));
    EXPECT_EQ(label.field().text(), "b");
    label.release();
    label.setText("too late");
}

TEST_F(Nodes, AClearShapeTakesInputOnlyOnAVisibleLayerThatDoes)
{
    auto& area = scene.createShapeNode().asCircle(60).setAlpha(0).attach("gui");
    const auto hit = [&](double x, double y) { return scene.stage().hitTest({x, y}) == area.content(); };
    // The circle of radius 60 fills a box from 0 to 120. The first point is 55 from the centre;
    // the second is inside the box but about 78 away, so the outline decides and not the bounds.
    // An alpha of 0 does not prevent the hit.
    EXPECT_TRUE(hit(115, 60));
    EXPECT_FALSE(hit(115, 115));
    EXPECT_EQ(area.asRect(130).height(), 130);
    input.setVisible(false);
    EXPECT_FALSE(hit(60, 60));

    area.attach(scene.createLayerNode("fresh"));
    // Input has to be enabled for a layer, and the new one never had that done.
    EXPECT_FALSE(hit(60, 60));
}

TEST_F(Nodes, AnImageFileIsCentredOnceItHasArrived)
{
    const platform::TemporaryFolder folder;
    platform::Pixels(40, 20).savePng(folder / "a.png");
    auto& image = scene.createSpriteNode().usingImageURL(folder / "a.png").center();
    scene.createSpriteNode().usingImageURL(folder / "missing.png");
    // This file does not exist either, but its node is released before the tick, so just the other
    // missing file is logged.
    scene.createSpriteNode().usingImageURL(folder / "unwanted.png").release();
    tick();
    EXPECT_EQ(placeOf(image), (Point{-20, -10}));
    EXPECT_THAT(logged, ElementsAre(StartsWith("ioError on plSpriteNode: ")));
}

class ManagedClip : public plObject, public platform::Container {
    PL_CLASS(ManagedClip, plObject);
};

TEST_F(Nodes, AClipMadeFromAClassNameGoesWithItsNode)
{
    pl::registerType("clip", ManagedClip::Class);
    auto& node = scene.createClipNode().usingClip("clip").attach("gui");
    const plHandle<ManagedClip> clip = dynamic_cast<ManagedClip*>(node.mc());
    ASSERT_TRUE(clip);
    // Taken before the release, since the node can no longer be asked for its parent afterwards.
    const platform::Container& layer = *node.parent();
    node.release();
    EXPECT_FALSE(clip);
    EXPECT_THAT(layer.children(), ElementsAre());
}

TEST_F(Nodes, AWireframeSignalPutsItsLabelBesideTheLamp)
{
    auto& lamp =
        scene.createWireframeNode().setup(lmWireframeNode::Type::signal, {100, 100, 20, 0}, "on").attach("gui");
    lamp.setColor(0x00FF00);
    const platform::Pixels shot = host.screenshot();
    EXPECT_EQ(shot.at(100, 100), (platform::Rgba{0, 255, 0, 255}));
    EXPECT_EQ(shot.at(116, 100), (platform::Rgba{51, 51, 51, 255}));
    EXPECT_GT(lamp.content()->bounds().right(), 125);
}

} // namespace
