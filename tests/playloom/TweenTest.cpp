/*
 * Checks that tweens write the right values at the right ticks and report their ends once. Mover
 * is both a target with plain x and y fields and the element whose tool runs the tweens, so its
 * onTweenEnd hears of every reported end, also for nodes and containers. The tests give durations
 * in seconds and step the clock in ticks, 30 to the second.
 */
#include "playloom/tools/plTweenT.h"
#include "support/SceneTest.h"

using testing::ElementsAre;

namespace {

class Mover : public plElement {
    PL_CLASS(Mover, plElement);

public:
    std::vector<std::string> take() { return std::exchange(ends, {}); }

    double x = 0;
    double y = 0;
    std::vector<std::string> ends;
    std::function<void()> afterEnd = [] {};

private:
    PL_METHOD(void, onTweenEnd)(const plTweenEnd& end)
    {
        // An end reads like "me.x", with " last" added when it is the one that releases the
        // tweenable.
        ends.push_back(fmt::format("{}.{}{}", end.name.text(), end.prop.text(), end.autoReleases ? " last" : ""));
        afterEnd();
    }
};

class Tweens : public SceneTest {
protected:
    Mover& mover = pl::create<Mover>();
    // Must stay below mover, since members are initialized in the order of their declaration.
    plTweenable& me = mover.tween().add(mover, "me");
};

TEST_F(Tweens, WriteTheStartAtOnceThenEaseToExactlyTheEnd)
{
    me.x(100, 200, 0.4);
    // The 0.4 s are 12 ticks, looked at every third. The default easing speeds up and slows down
    // evenly: a quarter of the time covers an eighth of the way, 112.5, and three quarters cover
    // seven eighths, 187.5.
    for (const double expected : {100.0, 112.5, 150.0, 187.5}) {
        EXPECT_NEAR(mover.x, expected, 1e-6);
        EXPECT_TRUE(me.isTweening());
        tick(3);
    }
    EXPECT_EQ(mover.x, 200);
    EXPECT_THAT(mover.take(), ElementsAre("me.x"));
    EXPECT_FALSE(me.isTweening());
}

TEST_F(Tweens, ReachNodesOffsetsAndDisplayObjectsThroughTheirSetters)
{
    auto& node = mover.scene().createShapeNode().asRect(10).center();
    platform::Container panel;
    panel.name = "panel";
    mover.tween().add(node, "pop").scale(0, 4, 0.1, ease::backOut);
    mover.tween().add(mover.scene(), "slide").prop(property::nodeOffsetX, 0, 50, 0.1);
    mover.tween().add(panel).alpha(1, 0, 0.1);
    tick(2);
    // After 2 of 3 ticks backOut has overshot its end value, to which it returns on the last tick.
    EXPECT_GT(node.scaleX(), 4);
    tick();
    // The centred square of 10 reaches 5 to the left, 20 at scale 4, so the offset of 50 leaves
    // its content at 30.
    EXPECT_EQ(node.content()->x, 30);
    EXPECT_EQ(panel.alpha, 0);
    EXPECT_THAT(mover.take(), ElementsAre("pop.scaleX", "pop.scaleY", "slide.nodeOffsetX", "panel.alpha"));

    me.alpha(0, 1);
    EXPECT_THAT(pl::takeFaults(), ElementsAre("the target of tween me has no property alpha "));
}

TEST_F(Tweens, AReplacedOneCountsAsFinishedButIsNotReported)
{
    const plHandle<plTweenable> handle = me;
    me.x(0, 1, 0.1).y(0, 1, 0.2).x(5, 6, 0.3).autoRelease();
    me.autoRelease(1);
    tick(9);
    // The first x is replaced and never reported, but it does not hold up the release, which comes
    // with the second x after 9 ticks. The later request to release after one end is refused and
    // logged.
    EXPECT_THAT(mover.take(), ElementsAre("me.y", "me.x last"));
    EXPECT_FALSE(handle);
    EXPECT_THAT(logged, ElementsAre("auto release already set previously on plTweenable "));
}

TEST_F(Tweens, AReleaseByCountStopsTheRest)
{
    me.x(0, 1, 0.1).y(0, 1, 0.1).autoRelease(1);
    tick(9);
    EXPECT_THAT(mover.take(), ElementsAre("me.x last"));
    // Both would end on the same tick, but the release at the end of x comes before y has written
    // its last value.
    EXPECT_LT(mover.y, 1);
}

TEST_F(Tweens, ContinueFromWhereTheyAre)
{
    me.x(0, 100, 0.2, ease::linear);
    tick(3);
    me.continueProp("x", 0, 0.2).continueProp("y", 9);
    tick(3);
    // Halfway, x stands at 50. Going on from there to 0 over 6 ticks, it has covered half again
    // after 3. There was no tween of y to continue, so none is reported.
    EXPECT_NEAR(mover.x, 25, 1e-6);
    tick(60);
    EXPECT_THAT(mover.take(), ElementsAre("me.x"));
}

TEST_F(Tweens, APauseOfTheToolOrOfTheTweenableHoldsThemButOneOfTheElementAloneDoesNot)
{
    me.x(0, 9, 0.3, ease::linear);
    mover.pause();
    tick(2);
    mover.whisper(msg::pause);
    tick(30);
    mover.whisper(msg::resume);
    me.pause();
    tick(30);
    me.resume();
    tick();
    // At 1 a tick, x gets 2 ticks while only the element is paused, none during the two holds of
    // 30, and 1 after them.
    EXPECT_NEAR(mover.x, 3, 1e-6);
    me.clear();
    tick(30);
    EXPECT_THAT(mover.take(), ElementsAre());
    EXPECT_TRUE(me.isTweening());
}

TEST_F(Tweens, ReleasingADuplicateTakesTheNameFromItsFirstHolder)
{
    auto& second = mover.tween().add(mover, "me");
    EXPECT_THAT(logged, ElementsAre("duplicate plTweenable name: me "));
    EXPECT_EQ(mover.tween().get("me"), &me);
    second.release();
    EXPECT_EQ(mover.tween().get("me"), nullptr);
    EXPECT_THROW(second.x(0, 1), std::logic_error);
}

TEST_F(Tweens, AnEndMayStartAnotherOrReleaseTheElement)
{
    mover.afterEnd = [&] { me.x(0, 1, 0); };
    me.x(0, 1, 0);
    tick(2);
    EXPECT_THAT(mover.take(), ElementsAre("me.x", "me.x"));

    int ends = 0;
    mover.afterEnd = [&] {
        ++ends;
        mover.release();
    };
    me.y(0, 1, 0);
    tick(2);
    // The earlier callback left another x waiting, so two ends are due. The first releases the
    // element, and the second must not be reported to it.
    EXPECT_EQ(ends, 1);
}

TEST_F(Tweens, LeaveAPooledTargetAloneInItsNextLife)
{
    auto& node = mover.scene().createGpuSpriteNode();
    mover.tween().add(node, "fade").alpha(1, 0, 0.2);
    node.release();
    tick();
    // The rest holds only if the pool hands out the same node again, hence the assert.
    ASSERT_EQ(&mover.scene().createGpuSpriteNode(), &node);
    tick(6);
    // The fade runs to its end and is reported, but it no longer writes to the node, which has a
    // new user.
    EXPECT_EQ(node.alpha(), 1);
    EXPECT_THAT(mover.take(), ElementsAre("fade.alpha"));
}

} // namespace
