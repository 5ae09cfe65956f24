/*
 * Lays a story of two pages out in windows of many shapes and checks from the drawn rectangles
 * that one page stands in the middle and no sampled point is bare. `drawn` turns the visible
 * sprites into window pixels and tells the pages from the plain ground by their picture,
 * `expectOnePageShown` judges them, and `press` turns the page through the host's mouse input.
 */
#include "core/flow/StoryScreen.h"
#include "support/SceneTest.h"

namespace {

class Story : public SceneTest {
protected:
    Story()
    {
        pl::create<Scene>();
        loadAtlas("loadload", {{"loadscreen"}});
        // Pages as large as the design space.
        loadAtlas("pages", {{"page", 2, 128, 96}}, true, 1.0 / 16);
        story = &pl::create<StoryScreen>();
        story->setup(*plXml::parse(R"(<story><page><content atlas="pages">page0000</content></page>
                                             <page><content atlas="pages">page0001</content></page></story>)"));
        host.advance(2000);
        pl::shout(msg::ShowContinue);
    }

    /// What the story draws, in window pixels: its pictures other than the plain ground, and all.
    struct Drawn {
        std::vector<platform::Rect> pages;
        std::vector<platform::Rect> all;
    };

    Drawn drawn() const
    {
        const platform::TextureFrame& ground = *lmGpuTextureLibrary::getTextureAtlas("loadload")->find("loadscreen");
        Drawn found;
        for (plObject* node : story->scene().createdObjects()) {
            const auto* sprite = node->as<lmGpuSpriteNode>();
            if (!sprite || !sprite->visible())
                continue;
            const platform::Rect box = sprite->content()->bounds();
            // The bounds are in the parent's space, so two opposite corners are carried over to
            // window pixels and the size follows from their difference.
            const platform::Point from = sprite->parent()->localToGlobal({box.x, box.y});
            const platform::Point to = sprite->parent()->localToGlobal({box.x + box.width, box.y + box.height});
            const platform::Rect global{from.x, from.y, to.x - from.x, to.y - from.y};
            found.all.push_back(global);
            const platform::TextureFrame& frame = sprite->image().frame();
            // The texture alone does not decide: a picture counts as the ground when its region
            // matches too, since frames can share a texture.
            if (frame.texture() != ground.texture() || frame.region() != ground.region())
                found.pages.push_back(global);
        }
        return found;
    }

    /// The page in the middle of the window, alone on a plain ground: nothing of any other page, nor a copy of it, and
    /// no part of the window bare.
    void expectOnePageShown(int width, int height) const
    {
        const Drawn shown = drawn();
        // Half a pixel of overlap is allowed, so that a neighbour whose edge meets the window's
        // through rounding does not count as shown.
        const auto inWindow = [&](const platform::Rect& r) {
            return r.x < width - 0.5 && r.x + r.width > 0.5 && r.y < height - 0.5 && r.y + r.height > 0.5;
        };
        const auto visiblePages = std::ranges::count_if(shown.pages, inWindow);
        EXPECT_EQ(visiblePages, 1) << width << "x" << height;
        for (const platform::Rect& page : shown.pages) {
            if (inWindow(page)) {
                EXPECT_NEAR(page.x + page.width / 2, width / 2.0, 1) << width << "x" << height;
            }
        }
        // Samples three rows, near both edges and in the middle, at every seventh pixel across;
        // each point must lie in some rectangle, page or ground.
        for (double y : {1.0, height / 2.0, height - 1.0})
            for (double x = 1; x < width; x += 7) {
                const bool covered = std::ranges::any_of(shown.all, [&](const platform::Rect& r) {
                    return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
                });
                ASSERT_TRUE(covered) << width << "x" << height << " bare at " << x << ", " << y;
            }
    }

    void press(platform::Point at)
    {
        // Down and up at one spot make a click; the time after it lets the turn come to rest.
        host.input().mouseDown(at);
        host.input().mouseUp(at);
        host.advance(1200);
    }

    StoryScreen* story;
};

TEST_F(Story, PagesKeepClearOfEachOtherInAWindowOfAnyShape)
{
    for (const auto& [width, height] : {std::pair{1024, 768},
                                        {1920, 1080},
                                        {1536, 768},
                                        {3440, 1440},
                                        {3840, 1080},
                                        {768, 1024},
                                        {1200, 1200},
                                        {1440, 3200}}) {
        host.resize(width, height);
        expectOnePageShown(width, height);
    }

    // The button keeps to the corner of a 16:9 frame round the page, which stands in the middle of a wider window.
    host.resize(1536, 768);
    // A 16:9 frame of height 768 is 1365 wide, so in the middle of this window it runs from 85 to
    // 1451. A press at 1530 lies outside it and turns nothing; one at 1440 hits the button.
    press({1530, 760});
    expectOnePageShown(1536, 768);
    // The page is 1024 wide and centred on 768.
    EXPECT_EQ(drawn().pages.front().x, 768 - 512);
    press({1440, 760});
    EXPECT_LT(drawn().pages.front().x, 0);
    for (const auto& [width, height] : {std::pair{1536, 768}, {1920, 1080}, {768, 1024}}) {
        host.resize(width, height);
        expectOnePageShown(width, height);
    }
}

} // namespace
