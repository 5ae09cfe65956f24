#include "core/flow/StoryScreen.h"
#include "support/SceneTest.h"

namespace {

class Story : public SceneTest {
protected:
    Story()
    {
        pl::create<Scene>();
        loadAtlas("loadload", {{"loadscreen"}});
        loadAtlas("pages", {{"page", 2}});
        story = &pl::create<StoryScreen>();
        story->setup(*plXml::parse(R"(<story><page><content atlas="pages">page0000</content></page>
                                             <page><content atlas="pages">page0001</content></page></story>)"));
        host.advance(2000);
        pl::shout(msg::ShowContinue);
    }

    /// Where each page, and the gap that follows it, begins: in design units from the middle of the screen.
    std::vector<double> places() const
    {
        std::vector<double> found;
        for (plObject* node : story->scene().createdObjects()) {
            if (const auto* sprite = node->as<lmGpuSpriteNode>()) {
                const platform::Point pixels = sprite->parent()->localToGlobal({sprite->x(), 0});
                found.push_back(std::round(Scene::toDesign(layer::loading, pixels).x - Scene::visibleWidth() / 2));
            }
        }
        return found;
    }

    StoryScreen* story;
};

TEST_F(Story, PagesKeepClearOfEachOtherInAWindowOfAnyShape)
{
    host.resize(1536, 768);
    EXPECT_THAT(places(), testing::ElementsAre(0, 1024, 3072, 4096));

    // The button keeps to the corner of the picture's frame, which stands in the middle of a window this wide.
    host.input().mouseDown({1530, 760});
    host.input().mouseUp({1530, 760});
    host.advance(1200);
    EXPECT_THAT(places(), testing::ElementsAre(0, 1024, 3072, 4096));
    host.input().mouseDown({1440, 760});
    host.input().mouseUp({1440, 760});
    host.advance(500);
    host.resize(768, 768);
    host.advance(600);
    EXPECT_THAT(places(), testing::ElementsAre(-2048, -1024, 0, 1024));
}

} // namespace
