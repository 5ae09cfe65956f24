/*
 * Plays frame animations, motion paths, labelled clips and particle effects on a simulated clock
 * and compares what is shown with what the owner was told. The owner records callbacks as text and
 * take() empties that record, so an expectation covers just the events since the previous take.
 * Nodes are created in the owner's scene once the atlas is loaded. A tick is a thirtieth of a
 * second, in which an atlas animation moves 0.8 frame unless a run sets another speed.
 */
#include "lumaform/gpu/lmGpuParticleEffectLibrary.h"
#include "lumaform/gpu/lmGpuParticleNode.h"
#include "lumaform/nodes/lmAnimatedSpriteNode.h"
#include "support/SceneTest.h"

#include <numbers>

using testing::ElementsAre;

namespace msg {
PL_CALLBACK(footfall, void());
}

namespace {

class Puppeteer : public plElement {
    PL_CLASS(Puppeteer, plElement);

public:
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::function<void()> afterEnd = [] {};

private:
    PL_METHOD(void, onAnimationLoop)(plName name) { events.push_back("loop " + pl::toText(name)); }
    PL_METHOD(void, onAnimationEnd)(plName name)
    {
        events.push_back("end " + pl::toText(name));
        afterEnd();
    }
    PL_METHOD(void, onParticleEffectEnd)() { events.emplace_back("particles gone"); }
    PL_METHOD(void, footfall)() { events.emplace_back("footfall"); }
};

class Playing : public SceneTest {
protected:
    Playing() { loadAtlas("art", {{"walk", 8}, {"jump", 10, 80}, {"tower"}}); }

    Puppeteer& owner = pl::create<Puppeteer>();
};

class Animations : public Playing {
protected:
    Animations()
    {
        node.addAnimationUsingTexturesFromLibraryAtlas("art", "walk");
        node.addAnimationUsingTexturesFromLibraryAtlas("art", "jump");
    }

    // Frames are told apart by the x of their region, which in this atlas equals their index in
    // the animation.
    int shown() const { return static_cast<int>(node.image().frame().region().x); }

    std::vector<int> shownOver(int ticks)
    {
        std::vector<int> frames;
        for (; ticks > 0; --ticks) {
            tick();
            frames.push_back(shown());
        }
        return frames;
    }

    lmGpuAnimatedSpriteNode& node = owner.scene().createGpuAnimatedSpriteNode();
};

// After tick n the position is 0.8 n and its whole part is the frame: ticks 5 and 6 give 4.0 and
// 4.8, so frame 4 is seen twice. Ten frames take 12.5 ticks, hence the end at tick 13, after which
// frame 9 stays.
TEST_F(Animations, ASingleRunGivesItsLastFrameItsFullTimeAndEndsOnce)
{
    node.play("jump", false);
    EXPECT_THAT(shownOver(12), ElementsAre(0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 8, 9));
    EXPECT_THAT(owner.take(), ElementsAre());
    EXPECT_THAT(shownOver(3), ElementsAre(9, 9, 9));
    EXPECT_THAT(owner.take(), ElementsAre("end jump"));
    EXPECT_FALSE(node.playing());
}

// Eight frames take exactly ten ticks. The tenth still shows frame 7 while it reports the loop,
// and the next shows 0. Over fifty cycles, rounding errors that add up would show as a missed or
// doubled wrap.
TEST_F(Animations, ALoopThatEndsExactlyOnATickWrapsOnceInEveryCycle)
{
    node.play("walk");
    for (int cycle = 0; cycle < 50; ++cycle) {
        ASSERT_THAT(shownOver(9), ElementsAre(0, 1, 2, 3, 4, 4, 5, 6, 7));
        ASSERT_THAT(owner.take(), ElementsAre());
        ASSERT_THAT(shownOver(1), ElementsAre(7));
        ASSERT_THAT(owner.take(), ElementsAre("loop walk"));
    }
}

TEST_F(Animations, ARunStartsWhereAndHowItIsTold)
{
    // A reverse run counts its start from the last frame: 9 - 3 is 6, shown at once. The first
    // tick reaches 3.8, still 3 as a whole number, so 6 is seen again.
    node.gotoAndPlayReverse("jump", 3);
    EXPECT_EQ(shown(), 6);
    EXPECT_THAT(shownOver(3), ElementsAre(6, 5, 4));

    node.playReverse("jump");
    EXPECT_THAT(shownOver(3), ElementsAre(9, 8, 7));

    // Ten frames in a third of a second are 30 fps, one frame per tick. The start is a fraction of
    // the run, so 0.5 means frame 5 and the first tick shows 6. The speed stays with the animation
    // for the next play().
    node.playForDuration("jump", 1000.0 / 3, 0.5);
    EXPECT_THAT(shownOver(3), ElementsAre(6, 7, 8));
    EXPECT_DOUBLE_EQ(node.play("jump").fps(), 30);
}

TEST_F(Animations, AStillFrameIsClampedAndSizesTheNode)
{
    node.center().play("walk");
    // Fractions are cut off, not rounded, and values beyond either end go to that end. NaN fails
    // every range comparison, so it needs its own way to 0.
    for (const auto& [asked, frame] : {std::pair{250.0, 9}, {-3, 0}, {4.9, 4}, {std::nan(""), 0}}) {
        node.gotoAndStop("jump", asked);
        EXPECT_THAT(shownOver(2), ElementsAre(frame, frame)) << asked;
    }
    EXPECT_EQ(node.pivotX(), 40);

    node.play("wlak");
    EXPECT_FALSE(node.playing());
    EXPECT_EQ(pl::takeFaults().size(), 1);
}

TEST_F(Animations, OnlyWhatAPauseStoppedResumes)
{
    node.play("walk");
    tick(3);
    node.pause();
    // Paused time does not count: three ticks reached 2.4, so the next two after resume() give 3.2
    // and 4.0.
    tick(20);
    node.resume();
    EXPECT_THAT(shownOver(2), ElementsAre(3, 4));

    node.pause();
    // Choosing a still frame discards the paused run, which leaves resume() nothing to continue.
    node.gotoAndStop("walk", 1).resume();
    node.pause();
    node.resume();
    EXPECT_THAT(shownOver(3), ElementsAre(1, 1, 1));
}

TEST_F(Animations, ANameKeepsItsFirstAnimationAndAppendingLeavesOtherNodesAlone)
{
    EXPECT_EQ(node.addAnimationUsingTexturesFromLibraryAtlas("art", "jump", "walk").numFrames(), 8);
    EXPECT_EQ(node.appendAnimationUsingTexturesFromLibraryAtlas("art", "jump", "walk")->numFrames(), 18);
    EXPECT_EQ(node.appendAnimationUsingTexturesFromLibraryAtlas("art", "tower"), nullptr);
    // Appending has to extend the node's own list; the library's shared sequence keeps its 8
    // frames.
    EXPECT_EQ(lmGpuTextureLibrary::getAnimationSequence("art", "walk").size(), 8);
}

TEST_F(Animations, OneWithoutFramesKeepsTheImageAndStillEnds)
{
    // The missing sequence is a fault, yet fly is still stored, with no frames. The calls below
    // must cope with a length of zero and leave walk's frame 5 on display.
    node.gotoAndStop("walk", 5).addAnimationUsingTexturesFromLibraryAtlas("art", "fly");
    EXPECT_THAT(pl::takeFaults(), ElementsAre("animation fly not found in art "));
    node.gotoAndStop("fly").playForDuration("fly", 100).gotoAndPlayReverse("fly", 2);
    EXPECT_THAT(shownOver(2), ElementsAre(5, 5));
    node.play("fly", false);
    tick();
    EXPECT_THAT(owner.take(), ElementsAre("end fly"));
}

TEST_F(Animations, TheNodesOwnSmoothingOverridesTheAtlas)
{
    EXPECT_TRUE(node.play("walk").isSmooth());
    node.smooth(false).tempSmooth(false);
    EXPECT_TRUE(node.isSmooth());
    EXPECT_FALSE(node.play("jump").isSmooth());
}

TEST_F(Animations, TheOwnerMayStartAnotherOrGoAwayWhenOneEnds)
{
    owner.afterEnd = [&] { node.play("walk"); };
    // The first tick gives 9.8 and the second passes 10 and ends the run. The callback starts walk
    // within that tick, so 0 is shown at once, then 0.8 and 1.6 follow.
    node.smooth(false).gotoAndPlay("jump", 9, false);
    EXPECT_THAT(shownOver(4), ElementsAre(9, 0, 0, 1));

    // The node is released inside its own end callback and then told to play. Neither the update
    // still under way nor that late call may leave anything behind in the pooled node.
    owner.afterEnd = [&] {
        node.release();
        node.play("walk");
    };
    node.gotoAndPlay("jump", 9, false);
    tick(2);
    auto& reused = owner.scene().createGpuAnimatedSpriteNode();
    ASSERT_EQ(&reused, &node);
    EXPECT_FALSE(reused.hasAnimation("walk"));
    reused.addAnimationUsingTexturesFromLibraryAtlas("art", "walk");
    EXPECT_TRUE(reused.play("walk").isSmooth());
    EXPECT_THAT(shownOver(2), ElementsAre(0, 1));
}

class Motions : public Playing {
protected:
    lmGpuMotionPathSpriteNode& rocker()
    {
        const auto motion = plXml::parse(R"(<Motion duration="4"><frame index="0" rotation="10"/><frame index="1"/>
                                            <frame index="2" rotation="30"/><frame index="3" rotation="40"/></Motion>)");
        return owner.scene().createGpuMotionPathSpriteNode().usingMotion(*motion, "rock");
    }

    std::vector<long> degreesOver(int ticks, const lmSceneNode& node)
    {
        std::vector<long> angles;
        for (; ticks > 0; --ticks) {
            tick();
            angles.push_back(std::lround(node.rotation() * 180 / std::numbers::pi));
        }
        return angles;
    }
};

// A motion moves 0.4 frame per tick, so frame 2 comes at tick 5 and frame 3 at tick 8. Frame 1 has
// no rotation and keeps the 10 before it. Tick 10 lands on 4.0 and still shows 40; tick 11 starts
// over.
TEST_F(Motions, ALoopStartsOverAndASingleRunHoldsItsLastAngle)
{
    auto& node = rocker().play("rock");
    EXPECT_THAT(degreesOver(11, node), ElementsAre(10, 10, 10, 10, 30, 30, 30, 40, 40, 40, 10));
    node.play("rock", false);
    EXPECT_EQ(degreesOver(21, node).back(), 40);
    EXPECT_THAT(owner.take(), ElementsAre());
    EXPECT_EQ(node.stop().rotation(), 0);
}

TEST_F(Motions, ANodeRecycledWhilePlayingRocksAgain)
{
    rocker().play("rock").release();
    tick();
    // Five ticks reach frame 2, hence 30. Were the released run still advancing the same node too,
    // it would stand at 4.0 and show 40.
    EXPECT_EQ(degreesOver(5, rocker().play("rock")).back(), 30);
}

class Clips : public Playing {
protected:
    lmAnimatedSpriteNode& nodeWith(std::vector<lmTimelineClip::Label> labels)
    {
        auto made = std::make_unique<lmTimelineClip>(20, std::move(labels));
        // The node takes the clip over below, so this pointer is good for as long as the node
        // keeps it.
        clip = made.get();
        host.setFrameRate(24);
        return owner.scene().createAnimatedSpriteNode().usingClip(std::move(made)).declareTrigger(msg::footfall);
    }

    lmTimelineClip* clip = nullptr;
};

TEST_F(Clips, EveryFramePassedRunsItsCue)
{
    auto& node = nodeWith({{5, "walk_begin"}, {7, "footfall_trigger"}, {14, "walk_end"}, {18, "sit_pose"}});
    node.play("walk");
    // One late update covers 250 ms, which at 24 fps is 6 frames, from 5 to 11. The cue on frame 7
    // is jumped over and must run all the same.
    host.stall(250);
    host.advance(0);
    EXPECT_EQ(clip->currentFrame(), 11);
    node.pause();
    tick(10);
    node.resume();
    EXPECT_THAT(owner.take(), ElementsAre("footfall"));
    tick(10);
    EXPECT_THAT(owner.take(), ElementsAre("end walk"));
    EXPECT_FALSE(node.isPlaying());

    node.play("walk", true);
    // These ticks cover 19.2 frames. A round from 5 to 14 is 9 frames, so the cue comes after 2
    // and 11 and the loop after 9 and 18; a third cue, at 20, is not reached.
    tick(24);
    EXPECT_THAT(owner.take(), ElementsAre("footfall", "loop walk", "footfall", "loop walk"));
    node.pose("sit");
    tick(5);
    EXPECT_EQ(clip->currentFrame(), 18);
}

TEST_F(Clips, AnEndWithoutABeginningStopsTheReading)
{
    nodeWith({{2, "fall_end"}, {5, "walk_begin"}, {14, "walk_end"}}).play("walk");
    EXPECT_THAT(logged, ElementsAre("animation fall has no begins fix it ", "animation walk not found "));
    pl::takeFaults();
}

TEST_F(Playing, OnlyAFiniteEmissionEndsAndTakesItsNodeWithIt)
{
    loadAtlas("particles", {{"spark"}});
    lmGpuParticleEffectLibrary::addEffect(R"(<particles rate="30"><life value="0.5"/></particles>)", "sparks");
    EXPECT_EQ(lmGpuParticleEffectLibrary::getEffect("sparks"), nullptr);
    lmGpuParticleEffectLibrary::loadEffect("sparks");
    const auto emitter = [&]() -> auto&
    {
        return owner.scene().createGpuParticleNode().usingEffectFromLibrary("sparks", "spark");
    };
    const plHandle<lmGpuParticleNode> burst = emitter().start(0.5);
    const plHandle<lmGpuParticleNode> fountain = emitter().global().at(30, 0).start().stop();
    // Emission lasts 0.5 s and a particle lives 0.5 s, so the burst is over after about a second:
    // still there at 800 ms, gone at 1200 ms.
    host.advance(800);
    EXPECT_TRUE(burst);
    host.advance(400);
    EXPECT_FALSE(burst);
    EXPECT_THAT(owner.take(), ElementsAre("particles gone"));

    ASSERT_TRUE(fountain);
    const auto& holder = dynamic_cast<platform::Container&>(*fountain->setEmitAngle(2).content());
    const auto& system = dynamic_cast<platform::ParticleSystem&>(*holder.children().front());
    EXPECT_GT(system.particleCount(), 0);
    // For a global emitter the position goes to the emitter, 30, while the container around it
    // stays at 0.
    EXPECT_THAT((std::array{holder.x, system.emitter.x, system.effect.endRotation.value}), ElementsAre(0, 30, 2));
}

} // namespace
