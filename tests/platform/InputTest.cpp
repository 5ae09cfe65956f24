/*
 * Sends mouse, touch and key input into a small display tree, stage over layer over shapes, and
 * checks what is hit and which listeners hear it. In the fixture, area makes the shapes and record
 * registers listeners that append the object's name to heard. That name is copied on registration,
 * so it must be set before. The host is the first member, because the stage, input and layer
 * references are drawn from it.
 */
#include "platform/HeadlessHost.h"
#include "platform/display/InputField.h"
#include "platform/display/Shape.h"

#include <gmock/gmock.h>

#include <numbers>

namespace platform {
namespace {

using namespace testing;
using enum PointerEventType;

struct ClassicList : Test {
    ClassicList()
    {
        layer.name = "layer";
        stage.name = "stage";
    }

    Shape& area(std::string name, Rect rect)
    {
        Shape& shape = layer.createChild<Shape>();
        shape.name = std::move(name);
        // A fully transparent shape still takes input, unlike one whose visible is false.
        shape.alpha = 0;
        shape.addRect(rect);
        return shape;
    }

    void record(DisplayObject& object, PointerEventType type, const std::string& what = "")
    {
        hooks.push_back(object.listen(type, [this, line = object.name + what](auto&) { heard.push_back(line); }));
    }

    HeadlessHost host;
    Stage& stage = host.stage();
    Input& input = host.input();
    Container& layer = stage.createChild<Container>();
    std::vector<Subscription> hooks;
    std::vector<std::string> heard;
};

TEST_F(ClassicList, TheTopmostAreaThatTakesInputIsHit)
{
    Shape& below = area("below", {0, 0, 100, 100});
    Shape& above = area("above", {50, 50, 100, 100});
    EXPECT_EQ(stage.hitTest({60, 60}), &above);

    above.visible = false;
    EXPECT_EQ(stage.hitTest({60, 60}), &below);

    layer.inputEnabled = false;
    EXPECT_EQ(stage.hitTest({60, 60}), nullptr);
}

TEST_F(ClassicList, HitsFollowTransformsAndOutlines)
{
    Shape& disc = layer.createChild<Shape>();
    disc.addCircle({10, 10}, 10);
    layer.x = 100;
    layer.scaleX = layer.scaleY = 2;
    EXPECT_EQ(stage.hitTest({120, 20}), &disc);
    // In the layer's own units this is (1, 1), inside the disc's bounding box but about 12.7 from
    // its centre, beyond the radius of 10.
    EXPECT_EQ(stage.hitTest({102, 2}), nullptr);

    // A scale of zero has no inverse, so the point cannot be mapped back and nothing may be hit.
    layer.scaleX = 0;
    EXPECT_EQ(stage.hitTest({100, 20}), nullptr);
}

TEST_F(ClassicList, SizesAreUnsignedAndIncludeRotation)
{
    Shape& card = area("card", {0, 0, 200, 100});
    card.scaleX = -1;
    EXPECT_EQ(card.bounds(), (Rect{-200, 0, 200, 100}));

    card.setWidth(50);
    // 50 / 200 gives 0.25: the new scale comes from the unsigned width, and the mirroring is lost.
    EXPECT_EQ(card.scaleX, 0.25);

    card.rotation = std::numbers::pi / 2;
    EXPECT_NEAR(layer.width(), 100, 1e-9);
    EXPECT_NEAR(layer.height(), 50, 1e-9);
}

TEST_F(ClassicList, EventsBubbleUntilStopped)
{
    Shape& button = area("button", {0, 0, 10, 10});
    for (DisplayObject* object : std::initializer_list<DisplayObject*>{&stage, &layer, &button})
        record(*object, mouseDown);

    input.mouseDown({5, 5});
    input.mouseDown({50, 50});
    // Registered after the layer's recording listener, so the next press at (5, 5) is still heard
    // there but stops before the stage.
    hooks.push_back(layer.listen(mouseDown, [](const PointerEvent& event) { event.stopPropagation(); }));
    input.mouseDown({5, 5});

    EXPECT_THAT(heard, ElementsAre("button", "layer", "stage", "stage", "button", "layer"));
}

TEST_F(ClassicList, APressReachesAStageListenerThatItsOwnHandlerAdded)
{
    auto card = std::make_unique<Shape>();
    card->addRect({0, 0, 10, 10});
    layer.addChild(*card);
    const auto press = card->listen(mouseDown, [&](auto&) {
        record(stage, mouseDown);
        // The card dies in the middle of its own event, which must still travel on to the stage.
        // This pointer owns it, not the layer, whose list of children has to drop it.
        card.reset();
    });

    input.mouseDown({5, 5});
    input.mouseUp({5, 5});

    EXPECT_THAT(heard, ElementsAre("stage"));
    EXPECT_THAT(layer.children(), IsEmpty());
}

TEST_F(ClassicList, ATouchEndsWhereItIsLiftedButTapsOnlyWhereItBegan)
{
    for (Shape* shape : {&area("left", {0, 0, 10, 10}), &area("right", {10, 0, 10, 10})}) {
        record(*shape, touchEnd, " end");
        record(*shape, touchTap, " tap");
    }

    input.touchBegin(0, {5, 5});
    input.touchEnd(0, {15, 5});
    input.touchBegin(0, {5, 5});
    input.touchEnd(0, {6, 6});

    EXPECT_THAT(heard, ElementsAre("right end", "left end", "left tap"));
}

TEST_F(ClassicList, OnlyAFingerThatComesDownAloneIsPrimary)
{
    std::vector<bool> primary;
    const auto begins = stage.listen(touchBegin, [&](const PointerEvent& event) { primary.push_back(event.primary); });

    input.touchBegin(1, {1, 1});
    input.touchBegin(2, {2, 2});
    input.touchEnd(1, {1, 1});
    input.touchBegin(3, {3, 3});
    // Fingers 2 and 3 came down while another was held, so the mouse position stays where finger 1
    // put it.
    EXPECT_EQ(stage.mouseX(), 1);
    input.touchEnd(2, {2, 2});
    input.touchEnd(3, {3, 3});
    input.touchBegin(2, {2, 2});

    EXPECT_THAT(primary, ElementsAre(true, false, false, true));
}

TEST_F(ClassicList, MovingBetweenChildrenDoesNotLeaveTheirContainer)
{
    Shape& left = area("left", {0, 0, 10, 10});
    area("right", {10, 0, 10, 10}).buttonMode = true;
    for (DisplayObject* object : std::initializer_list<DisplayObject*>{&left, &layer}) {
        record(*object, mouseOver, " over");
        record(*object, mouseOut, " out");
    }

    input.mouseMove({5, 5});
    input.mouseMove({15, 5});
    EXPECT_TRUE(input.wantsHandCursor());
    input.mouseMove({50, 5});

    EXPECT_THAT(heard, ElementsAre("left over", "layer over", "left out", "layer out"));
}

TEST_F(ClassicList, AChildOutlivesItsParent)
{
    Shape child;
    // The temporary container is gone at the end of this statement and has to clear the child's
    // link to it.
    Container().addChild(child);
    EXPECT_EQ(child.parent(), nullptr);
}

TEST_F(ClassicList, TheFocusedFieldIsEditedByWholeCharactersWhileVisible)
{
    InputField& field = layer.createChild<InputField>(100, 20);
    field.refusedCharacters = "`";
    stage.setFocus(&field);

    input.typeText("a`éc");
    input.keyDown(key::left);
    // The caret stands between é and c, and one press removes é whole, both of its bytes in UTF-8.
    input.keyDown(key::backspace);
    input.typeText("b");
    layer.visible = false;
    input.typeText("unseen");

    EXPECT_EQ(field.text(), "abc");
}

TEST_F(ClassicList, DraggingSelectsTextWhichTypingReplaces)
{
    const TextStyle sixUnitsWide{.fontName = "Courier New", .fontSize = 10, .hAlign = HAlign::left};
    InputField& field = layer.createChild<InputField>(100, 20, sixUnitsWide);
    stage.setFocus(&field);
    input.typeText("drake");

    // At six units a character, x 25 is nearest to the boundary after four characters and x 5 to
    // the one after the first, so this backward drag selects the three between them.
    input.mouseDown({25, 5});
    input.mouseMove({5, 5});
    input.mouseUp({5, 5});
    EXPECT_EQ(stage.selectedText(), "rak");

    input.typeText("un");
    EXPECT_EQ(field.text(), "dune");
}

} // namespace
} // namespace platform
