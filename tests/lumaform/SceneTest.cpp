/*
 * Checks the GPU root at start-up, the stacking of layers, the shouts that follow a resize, and
 * the fill modes and global transform. Most tests change the simulated host or the static scene
 * settings, advance the host where needed, and then read the resulting display objects.
 */
#include "support/SceneTest.h"

using testing::ElementsAre;

namespace {

using Scenes = SceneTest;

TEST(SceneStartUp, TheApplicationIsCreatedOnlyOnceTheGpuRootExists)
{
    struct App : plApp {
        void onCreate() override { rootAtCreation = lmGpuScene::root(); }
        lmGpuRoot* rootAtCreation = nullptr;
    };
    platform::HeadlessHost host;
    App app;
    // Starting enables the GPU scene but does not yet give it a root; that comes with the next
    // advance. A null rootAtCreation would mean that onCreate ran too early or not at all.
    app.start();
    EXPECT_TRUE(lmGpuScene::enabled());
    EXPECT_EQ(lmGpuScene::root(), nullptr);
    host.advance(0);
    ASSERT_NE(app.rootAtCreation, nullptr);
    EXPECT_EQ(app.rootAtCreation->parent(), &host.gpuStage());
}

TEST_F(Scenes, LayersStackByTheirFirstWeight)
{
    auto& b = lmGpuScene::setupLayer("b", 2);
    auto& a = lmGpuScene::setupLayer("a", 1);
    auto& c = lmGpuScene::setupLayer("c", 2);
    EXPECT_EQ(&lmGpuScene::setupLayer("a", 9), &a);
    // Equal weights keep the order of creation, so b stays below c, and the later weight of 9 for
    // a is ignored.
    EXPECT_THAT(lmGpuScene::root()->children(), ElementsAre(a.content(), b.content(), c.content()));
    EXPECT_EQ(lmScene::getLayer("a"), nullptr);
}

TEST_F(Scenes, AResizeReachesTheGpuStageThenTheLayersThenTheGame)
{
    const platform::DisplayObject& centred = *lmScene::setupLayer("middle").center().content();
    std::vector<std::string> shouts;
    plDispatcher::observe([&](const plShoutEvent& event) { shouts.emplace_back(event.name); });
    host.resize(1280, 800);
    host.advance(0);
    EXPECT_THAT(shouts, ElementsAre("RefreshScene", "RefreshLayerTransform", "SceneResize"));
    EXPECT_THAT(logged, ElementsAre("[LumaForm] screen resolution changed to 1280 800 "));
    EXPECT_EQ(host.gpuStage().viewport, (platform::Rect{0, 0, 1280, 800}));
    EXPECT_EQ(lmGpuScene::contentScaleFactor(), 1);
    EXPECT_EQ((platform::Point{centred.x, centred.y}), (platform::Point{640, 400}));

    host.resize(800, 1280);
    host.advance(0);
    // The list still holds the shouts of the first resize, so this looks just for the one that a
    // change to portrait adds.
    EXPECT_THAT(shouts, testing::Contains("DeviceReorient"));
}

TEST_F(Scenes, AFillModeFixesOneSideOfTheGpuStage)
{
    const auto size = [&] { return platform::Point{host.gpuStage().stageWidth, host.gpuStage().stageHeight}; };
    lmGpuScene::setStageWidth(2048);
    lmGpuScene::setStageHeight(1536);
    host.resize(1280, 800);
    host.advance(0);
    EXPECT_EQ(size(), (platform::Point{2048, 1536}));
    lmGpuScene::fillHorizontal();
    // The width stays at 2048 and the height follows the screen: 2048 * 800 / 1280 is 1280. Fixing
    // the height instead gives 1536 * 1280 / 800, or 2457.6.
    EXPECT_EQ(size(), (platform::Point{2048, 1280}));
    lmGpuScene::fillVeritcal();
    EXPECT_EQ(size(), (platform::Point{2457.6, 1536}));
}

TEST_F(Scenes, TheGlobalTransformAppliesToTheLayersOfBothLists)
{
    const auto layers = {lmScene::setupLayer("a").setScale(3).setX(1).content(),
                         lmGpuScene::setupLayer("a").setScale(3).setX(1).content()};
    lmScene::setGlobalScale(2);
    lmScene::setGlobalOffsetX(10);
    for (const platform::DisplayObject* layer : layers)
        EXPECT_THAT((std::array{layer->scaleX, layer->scaleY, layer->x}), ElementsAre(6, 6, 11));
}

} // namespace
