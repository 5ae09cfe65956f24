#include "platform/HeadlessHost.h"
#include "platform/display/Shape.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <random>

namespace platform {
namespace {

using namespace testing;

/// Covers the same square as all its siblings, so that a hit finds whichever is in front.
std::unique_ptr<Shape> card(int number)
{
    auto shape = std::make_unique<Shape>();
    shape->name = std::to_string(number);
    shape->addRect({0, 0, 10, 10});
    return shape;
}

std::vector<DisplayObject*> frontOf(const std::vector<DisplayObject*>& backToFront)
{
    return backToFront.empty() ? backToFront : std::vector{backToFront.back()};
}

// Compared after every step with plain lists that search and shift, in two layers between which cards move.
TEST(Children, KeepTheirOrderThroughAnyMixOfAddingRaisingRemovingAndDestroying)
{
    Container layers[2];
    std::vector<DisplayObject*> expected[2];
    std::vector<std::unique_ptr<Shape>> cards;
    for (int number = 0; number < 40; ++number)
        cards.push_back(card(number));
    const auto leave = [&](DisplayObject* object) {
        for (auto& list : expected)
            std::erase(list, object);
    };

    std::mt19937 random(7);
    for (int step = 0; step < 3000; ++step) {
        const std::size_t which = random() % cards.size();
        const int layer = static_cast<int>(random() % 2);
        switch (random() % 4) {
        case 0:
        case 1:
            if (cards[which]) {
                leave(cards[which].get());
                expected[layer].push_back(cards[which].get());
                layers[layer].addChild(*cards[which]);
            }
            break;
        case 2:
            if (cards[which]) {
                leave(cards[which].get());
                cards[which]->removeFromParent();
            }
            break;
        default:
            if (cards[which])
                leave(cards[which].get());
            cards[which] = card(static_cast<int>(which));
            break;
        }
        // A hit looks from the front, past the slots of children that left, before anything closes them up.
        for (int i = 0; i < 2; ++i) {
            const DisplayObject* hit = layers[i].hitTest({5, 5});
            ASSERT_EQ(hit ? std::vector{const_cast<DisplayObject*>(hit)} : std::vector<DisplayObject*>{},
                      frontOf(expected[i]))
                << "step " << step;
            ASSERT_EQ(layers[i].children(), expected[i]) << "step " << step;
        }
    }
}

TEST(Children, RaisingTheFrontChildLeavesTheOrderAlone)
{
    Container layer;
    auto back = card(1);
    auto front = card(2);
    layer.addChild(*back);
    layer.addChild(*front);
    layer.addChild(*front);
    EXPECT_THAT(layer.children(), ElementsAre(back.get(), front.get()));
    layer.addChild(*back);
    EXPECT_THAT(layer.children(), ElementsAre(front.get(), back.get()));
}

/// Draws nothing; tells that it was drawn, and may destroy siblings as it is.
class Marker : public DisplayObject {
public:
    Marker(std::vector<std::string>& drawn, std::string mark) : drawn_(drawn) { name = std::move(mark); }

    std::vector<std::unique_ptr<Marker>> doomed;

protected:
    void measure(Extent& extent, const Matrix& matrix) const override { extent.add(matrix * Point{}); }
    void paint(Renderer&, const DrawState&) override
    {
        drawn_.push_back(name);
        doomed.clear();
    }

private:
    std::vector<std::string>& drawn_;
};

TEST(Children, ThoseDestroyedWhileTheListIsDrawnAreSkippedAndTheRestAreDrawnOnce)
{
    HeadlessHost host;
    std::vector<std::string> drawn;
    Container& layer = host.stage().createChild<Container>();
    std::vector<std::unique_ptr<Marker>> markers;
    for (const char* mark : {"a", "b", "c", "d", "e", "f", "g"}) {
        markers.push_back(std::make_unique<Marker>(drawn, mark));
        layer.addChild(*markers.back());
    }
    // One already drawn and the next three: more than half the list, which would otherwise be closed up at once and
    // move "f" and "g" out from under the walk.
    for (const int doomed : {0, 2, 3, 4})
        markers[1]->doomed.push_back(std::move(markers[doomed]));

    (void)host.screenshot(); // which draws twice
    EXPECT_THAT(drawn, ElementsAre("a", "b", "f", "g", "b", "f", "g"));
    EXPECT_THAT(layer.children(), ElementsAre(markers[1].get(), markers[5].get(), markers[6].get()));
}

} // namespace
} // namespace platform
