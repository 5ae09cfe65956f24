/*
 * Drives touch, mouse, tip and wireframe bindings through simulated input and checks what reaches
 * the element that made them. Input enters at the host, hits a transparent area on an input layer,
 * and comes back as handler calls on the panel, which writes each down as an event word and the
 * binding's name. The tests cover names, release in the middle of a press, and the state a binding
 * has when it is made late.
 */
#include "lumaform/plSceneT.h"
#include "playloom/tools/helpers/plTip.h"
#include "playloom/tools/plTouchT.h"
#include "playloom/tools/plWireframeT.h"
#include "support/SceneTest.h"

using namespace testing;

namespace {

class Panel : public plElement {
    PL_CLASS(Panel, plElement);

public:
    std::vector<std::string> heard;
    std::function<void()> afterPress = [] {};

private:
    PL_METHOD(void, onTouchBegin)(plTouchable& binding) { note("begin", binding); }
    PL_METHOD(void, onTouchEnd)(plTouchable& binding) { note("end", binding); }
    PL_METHOD(void, onClick)(plClickable& binding) { note("click", binding); }
    PL_METHOD(void, onMouseDown)(plClickable& binding)
    {
        note("down", binding);
        // The callback is moved out and replaced by an empty one before it runs. It thus runs for
        // one press only, and stays alive even if it releases this panel.
        std::exchange(afterPress, [] {})();
    }

    void note(const std::string& what, const plInputBinding& binding)
    {
        heard.push_back(what + " " + std::string(binding.name().text()));
    }
};

struct Bindings : SceneTest {
    // Points such as {50, 50} fall on this square of 100, while {500, 500} lies outside it. An
    // alpha of 0 does not keep it from taking input.
    lmShapeNode& createArea()
    {
        plSceneT::createLayerNode("input").enableInput();
        return panel.scene().createShapeNode().asRect(100).setAlpha(0).attach("input");
    }

    void touchArea()
    {
        input.touchBegin(0, {50, 50});
        input.touchEnd(0, {50, 50});
    }

    platform::Input& input = host.input();
    Panel& panel = pl::create<Panel>();
    // Members are initialised in the order they are declared, and createArea() uses panel, so area
    // must come after it.
    lmShapeNode& area = createArea();
};

TEST_F(Bindings, ForwardEachSwitchedOnFamilyOnceUntilCleared)
{
    EXPECT_EQ(panel.touch().add(area, "okay").raw().touch().tap().target(), area.content());
    // Switching the click family on twice still gives a single "click okay". The press itself goes
    // unheard, since raw() was not called here.
    panel.mouse().add(area, "okay").click().click();

    touchArea();
    input.mouseDown({50, 50});
    input.mouseUp({50, 50});
    panel.touch().clear();
    touchArea();

    EXPECT_THAT(panel.heard, ElementsAre("begin okay", "end okay", "click okay"));
}

TEST_F(Bindings, ASecondOfOneNameWorksAndTakesTheNameEntryWithIt)
{
    plTouchable& first = panel.touch().add(area, "okay").touch();
    plTouchable& second = panel.touch().add(area, "okay").touch();
    EXPECT_THAT(logged, Contains("plTouchable name unavailable: okay "));
    EXPECT_EQ(panel.touch().get("okay"), &first);

    touchArea();
    second.release();

    // Both bindings report a begin and an end, which makes four entries.
    EXPECT_THAT(panel.heard, SizeIs(4));
    // The first binding was not released, yet its name no longer finds it.
    EXPECT_EQ(panel.touch().get("okay"), nullptr);
}

TEST_F(Bindings, RefuseAMissingTarget)
{
    EXPECT_THROW(panel.touch().add(panel.scene().get("absent")), std::invalid_argument);
    EXPECT_THROW(panel.mouse().add(panel.scene().createSpriteNode()), std::invalid_argument);
}

TEST_F(Bindings, OneMadeOnTheStageDuringAPressKnowsTheButtonIsDown)
{
    panel.mouse().add(area, "card").raw();
    // This binding is made after the button went down and so heard no press itself; it must still
    // report the button as held.
    panel.afterPress = [&] { panel.mouse().add(host.stage(), "drag").raw(); };

    input.mouseDown({50, 50});
    EXPECT_TRUE(panel.mouse().get("drag")->buttonDown());
    input.mouseUp({500, 500});
    EXPECT_FALSE(panel.mouse().get("drag")->buttonDown());
}

TEST_F(Bindings, AHandlerMayReleaseItsElement)
{
    panel.mouse().add(area, "first").raw();
    panel.mouse().add(area, "second").raw();
    std::vector<std::string> heardBeforeRelease;
    panel.afterPress = [&] {
        panel.release();
        // Copied inside the handler, since the panel must not be relied on once the press is over.
        heardBeforeRelease = panel.heard;
    };

    input.mouseDown({50, 50});
    input.mouseUp({50, 50});

    EXPECT_THAT(heardBeforeRelease, ElementsAre("down first"));
    EXPECT_EQ(host.stage().hitTest({50, 50}), nullptr);
}

TEST_F(Bindings, ATipFadesInBesideThePointerAndGoesWhenItLeaves)
{
    plClickable& binding = panel.mouse().add(area).tip("Gold", {plTipSettings::Direction::down});
    input.mouseMove({50, 50});
    const lmSceneNode& tip = *binding.link().get<plTip>("tip")->scene().get("tip");
    // The tip is centred on the pointer's x of 50, and its top lies 30 below the pointer's y of
    // 50.
    EXPECT_DOUBLE_EQ(tip.x() + tip.width() / 2, 50);
    EXPECT_EQ(tip.y(), 80);

    host.advance(200);
    EXPECT_EQ(tip.alpha(), 0);
    host.advance(1200);
    EXPECT_EQ(tip.alpha(), 1);

    input.mouseMove({500, 50});
    EXPECT_EQ(binding.link().get("tip"), nullptr);

    // Button mode belongs to the binding, not to the tip: it outlasts the tip and ends on release.
    EXPECT_TRUE(area.content()->buttonMode);
    binding.release();
    EXPECT_FALSE(area.content()->buttonMode);
}

TEST_F(Bindings, AWireframeIsNamedAfterItsElementAndOnlyItsButtonsTakeInput)
{
    EXPECT_EQ(panel.wire().area().nid().text(), "Panel_area");
    EXPECT_EQ(plWireframeT::screenRect(), (platform::Rect{-512, -384, 1024, 768}));
    panel.wire().button(10, 10);
    panel.wire().signal(plWireframeT::RED, 15, 15);

    // Wireframe coordinates start at the centre of the 1024 by 768 screen, so 527 - 512 and 399 -
    // 384 give (15, 15). The signal was placed there after the button, yet the click reaches the
    // button.
    input.mouseDown({527, 399});
    input.mouseUp({527, 399});

    EXPECT_THAT(panel.heard, ElementsAre("click Panel_button"));
}

} // namespace
