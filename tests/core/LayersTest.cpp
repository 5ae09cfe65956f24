/*
 * Resizes a headless window and checks how the scene fits its layers to it, on a design space of
 * 2048 by 1536. Layers such as `gui` and `input` take their scale from the window's height,
 * `creature` and `hs_input` from its width. Beyond 16:9 the width fit stays as at 16:9, and below
 * 4:3 both fits are the same.
 */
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
    // At a scale of 1920 / 2048 = 0.9375 the design is 1440 pixels high in a window of 1080, so
    // the layer starts above the window: 309.6 of the surplus 360 lie over its top.
    EXPECT_DOUBLE_EQ(plSceneT::gpuLayer(layer::creature)->y(), -309.6);
    // The input scales are the inverses of the two fits: 1 / 0.9375 and 1 / 0.703125.
    EXPECT_NEAR(*plGlobalsT::get(key::INPUT_SCALE), 1.0667, 1e-4);
    EXPECT_NEAR(*plGlobalsT::get(key::INPUT_DRAG_SCALE), 1.4222, 1e-4);

    // Without a size the plain scale would be 0, and a width divided by it not finite.
    host.resize(0, 0);
    EXPECT_TRUE(std::isfinite(Scene::visibleWidth()));
}

TEST_F(Layers, LayOutTheBattlefieldAsAt16By9AtMostAndEverythingAsAt4By3AtLeast)
{
    pl::create<Scene>();
    const struct {
        int width, height;
        // For 2400 by 1080 the width fit is that of 1920 by 1080, while 2400 / 0.703125 = 3413.33
        // design units are visible. For 1080 by 1920 the design is 810 high, which leaves (1920 -
        // 810) / 2 = 555 above it.
        double heightFit, widthFit, widthFitTop, top, visibleWidth;
    } windows[] = {
        // The battlefield as at 16:9, from the left; the interface across the whole width.
        {2400, 1080, 0.703125, 0.9375, -309.6, 0, 3413.33},
        {3440, 1440, 0.9375, 1.25, -412.8, 0, 3669.33},
        // Everything as at 4:3, in the middle, with the rest above and below.
        {1080, 1920, 0.52734375, 0.52734375, 555, 555, 2048},
        {1200, 1200, 0.5859375, 0.5859375, 150, 150, 2048},
    };
    for (const auto& window : windows) {
        host.resize(window.width, window.height);
        const std::string shape = fmt::format("{}x{}", window.width, window.height);
        EXPECT_DOUBLE_EQ(plSceneT::layer(layer::input)->scaleX(), window.heightFit) << shape;
        EXPECT_DOUBLE_EQ(plSceneT::gpuLayer(layer::gui)->x(), 0) << shape;
        EXPECT_DOUBLE_EQ(plSceneT::gpuLayer(layer::gui)->y(), window.top) << shape;
        EXPECT_DOUBLE_EQ(plSceneT::layer(layer::hs_input)->scaleX(), window.widthFit) << shape;
        EXPECT_DOUBLE_EQ(plSceneT::gpuLayer(layer::creature)->x(), 0) << shape;
        EXPECT_NEAR(plSceneT::gpuLayer(layer::creature)->y(), window.widthFitTop, 1e-9) << shape;
        EXPECT_NEAR(Scene::visibleWidth(), window.visibleWidth, 0.01) << shape;
        EXPECT_DOUBLE_EQ(*plGlobalsT::get(key::INPUT_SCALE), 1 / window.widthFit) << shape;
        EXPECT_DOUBLE_EQ(*plGlobalsT::get(key::INPUT_DRAG_SCALE), 1 / window.heightFit) << shape;
        // The same point must land on the same pixel whichever of the two fits it is expressed in.
        const double fortressX = Scene::SCENE_WIDTH - 370;
        EXPECT_NEAR(Scene::toHeightFitX(fortressX) * window.heightFit, fortressX * window.widthFit, 1e-9) << shape;

        // The window's corners, on a layer of each fit, are where the layer draws them.
        for (const plName name : {layer::gui, layer::creature}) {
            const platform::Rect area = Scene::windowArea(name);
            const auto& drawn = *plSceneT::gpuLayer(name)->content();
            const platform::Point near = drawn.localToGlobal({area.x, area.y});
            const platform::Point far = drawn.localToGlobal({area.x + area.width, area.y + area.height});
            EXPECT_NEAR(near.x, 0, 1e-6) << shape;
            EXPECT_NEAR(near.y, 0, 1e-6) << shape;
            EXPECT_NEAR(far.x, window.width, 1e-6) << shape;
            EXPECT_NEAR(far.y, window.height, 1e-6) << shape;
            const platform::Point back = Scene::toDesign(name, far);
            EXPECT_NEAR(back.x, area.x + area.width, 1e-6) << shape;
            EXPECT_NEAR(back.y, area.y + area.height, 1e-6) << shape;
        }
    }
}
