/*
 * Checks the state machine of an element and the delayed calls of its action tool. Walker's
 * handlers note their name in a list, and the tests take that list after activating states,
 * relaying messages or ticking, so the order of the notes shows the order of the calls. States
 * belong to groups, main unless another is named, and each group has one current state. The Delays
 * tests use the same fixture and count the ticks until a delayed note arrives.
 */
#include "support/EngineTest.h"
#include "support/Ticks.h"

#include "platform/Random.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace msg {
PL_CALLBACK(onNudge, void(int strength));
}

namespace {

// A handler is tied to its state by its name, the state standing between the dollar sign and the
// underscore. A state without handlers, such as asleep, has to be declared with PL_STATE.
class Walker : public plElement {
    PL_CLASS(Walker, plElement);

public:
    void note(std::string event) { events.push_back(std::move(event)); }
    void noteAndClear(const std::string& event)
    {
        // Clearing comes first on purpose: event may refer to an argument kept with the very call
        // that is being cleared, and it must still be readable on the next line.
        action().clear();
        note(event);
    }
    // Empties the list as it returns it, so each check sees only what came since the one before.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> whenLeavingIdle = [] {};

private:
    PL_METHOD(void, $idle_onEnter)() { note("enter idle"); }
    PL_METHOD(void, $idle_onReactivate)() { note("idle again"); }
    PL_METHOD(void, $idle_onNudge)(int strength) { note("idle nudged " + std::to_string(strength)); }
    PL_METHOD(void, $idle_onExit)()
    {
        note("exit idle");
        whenLeavingIdle();
    }

    PL_METHOD(void, $walk_onUpdate)() { note("walk"); }
    PL_METHOD(void, $walk_onExit)() { note("exit walk"); }
    PL_METHOD(void, $walk_onRelease)() { note("release walk"); }
    PL_METHOD(void, $watch_onLateUpdate)() { note("watch"); }
    // Takes no argument although the message carries one, and the relay must reach it all the
    // same.
    PL_METHOD(void, $watch_onNudge)() { note("watch nudged"); }
    PL_METHOD(void, $passing_onEnter)() { $activate("walk"); }

    // Entry and exit have effects beyond their notes (a random draw, a delayed call, a clear,
    // another activation), so that a test can tell whether an interruption repeats or carries out
    // any of them.
    PL_METHOD(void, $stride_onEnter)()
    {
        note("enter stride");
        rand(1);
        action().delayF(2, &Self::note, "step");
    }
    PL_METHOD(void, $stride_onUpdate)() { note("stride"); }
    PL_METHOD(void, $stride_onExit)()
    {
        note("exit stride");
        action().clear();
        $activate("asleep");
    }
    PL_STATE(asleep);
};

class States : public EngineTest {
protected:
    Walker& walker = pl::create<Walker>();
};

TEST_F(States, AChangeLeavesTheOldStateBeforeEnteringTheNew)
{
    EXPECT_FALSE(walker.$("idle").everEntered);
    walker.$activate("idle");
    walker.$activate("idle");
    walker.whenLeavingIdle = [&] {
        // While the exit runs, the state no longer counts as active, yet its group still names it
        // as current.
        EXPECT_FALSE(walker.$("idle"));
        EXPECT_EQ(walker.$("main").current.text(), "idle");
    };
    // The entry of passing activates walk at once, so passing is no longer active when the call
    // returns, and the result is null.
    EXPECT_EQ(walker.$activate("passing"), nullptr);
    EXPECT_THAT(walker.take(), ElementsAre("enter idle", "idle again", "exit idle"));
    EXPECT_TRUE(walker.$("walk"));
    EXPECT_TRUE(walker.$("idle").everEntered);
}

TEST_F(States, GroupsRunSideBySideAndAllHearARelay)
{
    walker.$group("watch", "eyes");
    walker.$activate("watch");
    walker.$activate("walk");
    tick();
    walker.$activate("idle");
    walker.$relay(msg::onNudge, 3);
    // With watch in a group of its own, activating idle makes walk leave but not watch, and the
    // relay then reaches the current state of both groups.
    EXPECT_THAT(walker.take(),
                ElementsAre("walk", "watch", "exit walk", "enter idle", "watch nudged", "idle nudged 3"));

    walker.$group("walk", "legs");
    EXPECT_THAT(logged, ElementsAre("cannot change state walk group more than once "));
}

TEST_F(States, APausedToolHoldsEveryStateWithoutLeavingOrEnteringIt)
{
    walker.$group("watch", "eyes");
    walker.$activate("watch");
    walker.$activate("walk");
    walker.state().pause();
    tick(3);
    EXPECT_THAT(walker.take(), IsEmpty());
    EXPECT_TRUE(walker.$("walk"));

    // What is entered during the hold waits with the rest.
    walker.$activate("idle");
    walker.$activate("walk");
    tick();
    // Entries and exits still run during the pause, but no update does: walk and watch are heard
    // again only after the resume.
    EXPECT_THAT(walker.take(), ElementsAre("exit walk", "enter idle", "exit idle"));

    walker.state().resume();
    tick();
    EXPECT_THAT(walker.take(), ElementsAre("walk", "watch"));
}

TEST_F(States, AnInterruptionRunsTheExitAndTheEntryAgainYetTheStayGoesOnAsThoughItHadNot)
{
    // In a group of its own, asleep could become active beside stride, so the later check would
    // notice if the exit had really activated it.
    walker.$group("asleep", "dreams");
    walker.$activate("stride");
    tick();
    EXPECT_THAT(walker.take(), ElementsAre("enter stride", "stride"));
    platform::seedRandom(7);
    const double firstDraw = platform::random();
    // Seeding again puts the same draw next in line. It must still be there after the re-entry,
    // which shows that the repeated rand(1) used none up.
    platform::seedRandom(7);

    EXPECT_EQ(walker.state().interrupt("main").text(), "stride");
    EXPECT_FALSE(walker.$("stride"));
    EXPECT_FALSE(walker.$("main"));
    // The exit cleared nothing and entered nothing, so the step of the first entry comes, and nothing else.
    tick();
    // The step was asked for at the first entry with a delay of 2 ticks. One passed before the
    // interruption and this is the second, so it comes even though the exit called clear().
    EXPECT_THAT(walker.take(), ElementsAre("exit stride", "step"));
    EXPECT_FALSE(walker.$("asleep"));

    EXPECT_TRUE(walker.state().reenter("stride"));
    EXPECT_TRUE(walker.$("stride"));
    tick(3);
    // Three ticks bring three updates and no second step, so the delay asked for in the repeated
    // entry was not taken.
    EXPECT_THAT(walker.take(), ElementsAre("enter stride", "stride", "stride", "stride"));
    EXPECT_EQ(platform::random(), firstDraw);

    // Once the group has moved on, the resume leaves it there.
    walker.state().interrupt("main");
    walker.$activate("idle");
    EXPECT_FALSE(walker.state().reenter("stride"));
    EXPECT_TRUE(walker.$("idle"));
    EXPECT_THAT(walker.take(), ElementsAre("exit stride", "enter idle"));
}

TEST_F(States, NextTakesTheQueueAndThenTheFirstStateEverEntered)
{
    walker.$next();
    EXPECT_THAT(logged, ElementsAre("group main has no default state set "));
    walker.$activate("asleep");
    walker.$queue("walk");
    walker.$queue("idle");
    // The queue gives walk and idle in order. Once it is empty, the group falls back on asleep,
    // the first state it ever entered.
    for (const char* expected : {"walk", "idle", "asleep"}) {
        walker.$next();
        EXPECT_EQ(walker.$("main").current.text(), expected);
    }

    walker.$activate("idle");
    walker.whenLeavingIdle = [&] { walker.$queue("walk"); };
    // Deactivating runs the exit of idle, which queues walk. That entry does not survive, so the
    // next state is asleep again.
    walker.$deactivate("main");
    EXPECT_FALSE(walker.$("main"));
    walker.$next();
    EXPECT_TRUE(walker.$("asleep"));
}

TEST_F(States, AReleaseRunsReleaseRatherThanExit)
{
    walker.$activate("walk");
    walker.release();
    EXPECT_THAT(walker.events, ElementsAre("release walk"));
}

TEST_F(States, AnExitMayReleaseItsElement)
{
    walker.$activate("idle");
    walker.whenLeavingIdle = [&] { walker.release(); };
    // The exit releases the element before walk can be entered, so there is no state to return and
    // walk never notes an update.
    EXPECT_EQ(walker.$activate("walk"), nullptr);
    tick(2);
    EXPECT_EQ(plFactory::liveCount(), 0);
}

TEST_F(States, AStateThatNamesNothingIsAFault)
{
    walker.$activate("wlak");
    EXPECT_THAT(pl::takeFaults(), ElementsAre("Walker has no state wlak "));
}

using Delays = States;

TEST_F(Delays, ComeOnTheTickThatCompletesThemDespiteRounding)
{
    // At 30 ticks a second, 100 ms are 3 ticks and 5000 ms are 150. Summed tick lengths can fall a
    // hair short of the delay, which must not cost another tick, and a delay of 0 still waits for
    // the next one.
    for (const auto& [milliseconds, ticks] : {std::pair{0, 1}, {100, 3}, {500, 15}, {1500, 45}, {5000, 150}}) {
        walker.action().delayMS(milliseconds, &Walker::note, "due");
        tick(ticks - 1);
        EXPECT_THAT(walker.take(), ElementsAre()) << milliseconds;
        tick();
        EXPECT_THAT(walker.take(), ElementsAre("due")) << milliseconds;
    }
}

TEST_F(Delays, AreCancelledByMethodWhateverTheirArguments)
{
    walker.action().delayF(1, &Walker::note, "a");
    walker.action().delayS(0.01, &Walker::note, "b");
    walker.action().delayF(2, &Walker::$activate, "idle");
    // Cancelling goes by the method alone, so both notes go, whether counted in ticks or seconds,
    // and the activation stays.
    walker.action().cancel(&Walker::note);
    tick(2);
    EXPECT_THAT(walker.take(), ElementsAre("enter idle"));
}

TEST_F(Delays, WaitOutAPauseUnlessAskedForDuringIt)
{
    walker.action().delayF(2, &Walker::note, "before");
    tick();
    walker.whisper(msg::pause);
    walker.action().delayF(1, &Walker::note, "during");
    tick(10);
    walker.whisper(msg::resume);
    // The first note has one of its 2 ticks left when the pause begins and keeps it through all
    // ten. The one asked for during the pause runs regardless.
    EXPECT_THAT(walker.take(), ElementsAre("during"));
    tick();
    EXPECT_THAT(walker.take(), ElementsAre("before"));
}

TEST_F(Delays, ACallThatClearsItselfKeepsItsArguments)
{
    // Long enough that a std::string keeps it on the heap, so arguments freed by the clear would
    // not go unnoticed.
    const std::string longText(100, 'x');
    walker.action().delayF(1, &Walker::noteAndClear, longText);
    walker.action().delayF(1, &Walker::note, "dropped");
    tick(2);
    EXPECT_THAT(walker.take(), ElementsAre(longText));
}

TEST_F(Delays, CountALongStallAsOneTick)
{
    host.stall(400);
    host.advance(0);
    EXPECT_DOUBLE_EQ(plTime::deltaT(), 400);
    EXPECT_DOUBLE_EQ(plTime::fixedDeltaT(), plTime::tickMs);
    host.stall(600);
    host.advance(0);
    // A gap of 400 ms is passed on as it is, one of 600 ms shrinks to a single tick, and
    // realDeltaT() still tells the true length.
    EXPECT_DOUBLE_EQ(plTime::deltaT(), plTime::tickMs);
    EXPECT_DOUBLE_EQ(plTime::realDeltaT(), 600);
}

TEST_F(Delays, CountAGapOfHalfASecondAsItIsAfterAnyNumberOfTicks)
{
    // Exactly 500 ms still counts in full. The number of ticks before it varies because rounding
    // in the summed time could push the gap over the limit.
    for (const int steadyTicks : {0, 7, 15, 1000}) {
        tick(steadyTicks);
        host.stall(500);
        host.advance(0);
        EXPECT_DOUBLE_EQ(plTime::deltaT(), 500) << steadyTicks;
    }
}

TEST_F(Delays, AskedForBetweenTwoTicksCountEveryTickWholeFromTheNext)
{
    for (const double sinceTickMs : {1.0, 20.0, 33.0}) {
        for (const bool inSeconds : {false, true}) {
            ticks::next(host);
            host.advance(sinceTickMs);
            if (inSeconds)
                walker.action().delayS(0.5, &Walker::note, "due");
            else
                walker.action().delayMS(100, &Walker::note, "due");
            // The rest of the running tick does not count towards the delay: asked for 1 or 33 ms
            // after a tick, 100 ms take 3 more ticks and half a second takes 15.
            EXPECT_EQ(ticks::until(host, [&] { return !walker.take().empty(); }), inSeconds ? 15 : 3)
                << sinceTickMs << (inSeconds ? " ms after a tick, half a second" : " ms after a tick, 100 ms");
        }
    }
}

} // namespace
