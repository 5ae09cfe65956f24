#include "core/Scene.h"
#include "support/SceneTest.h"

using Layers = SceneTest;

TEST_F(Layers, FollowTheWindowsHeightOrWidth)
{
    pl::create<Scene>();
    EXPECT_EQ(Scene::visibleWidth(), 2048);
    EXPECT_EQ(plSceneT::gpuLayer(layer::creature)->y(), 0);

    host.resize(1920, 1080);
    EXPECT_NEAR(Scene::visibleWidth(), 2730.67, 0.01);
    EXPECT_EQ(plSceneT::layer(layer::input)->scaleX(), 0.703125);
    EXPECT_EQ(plSceneT::gpuLayer(layer::gui)->y(), 0);
    EXPECT_EQ(plSceneT::layer(layer::hs_input)->scaleY(), 0.9375);
    EXPECT_DOUBLE_EQ(plSceneT::gpuLayer(layer::creature)->y(), -309.6);
    EXPECT_NEAR(*plGlobalsT::get(key::INPUT_SCALE), 1.0667, 1e-4);
    EXPECT_NEAR(*plGlobalsT::get(key::INPUT_DRAG_SCALE), 1.4222, 1e-4);

    host.resize(0, 0);
    EXPECT_TRUE(std::isfinite(Scene::visibleWidth()));
}
