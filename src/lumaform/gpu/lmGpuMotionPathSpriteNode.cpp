/*
 * Reads recorded motions from XML into angles by frame, and turns the sprite through them on the
 * playback clock. play points `run_` at an entry of `motions_`, so that entry must outlive the
 * run.
 */
#include "lumaform/gpu/lmGpuMotionPathSpriteNode.h"

#include "lumaform/FrameClock.h"

#include <algorithm>
#include <numbers>

PL_DEFINE_CLASS(lmGpuMotionPathSpriteNode);

namespace {
constexpr double motionFps = 12;
}

lmGpuMotionPathSpriteNode& lmGpuMotionPathSpriteNode::usingTextureFromLibraryAtlas(std::string_view atlasId,
                                                                                   std::string_view frameName)
{
    Super::usingTextureFromLibraryAtlas(atlasId, frameName);
    return *this;
}

lmGpuMotionPathSpriteNode& lmGpuMotionPathSpriteNode::usingMotion(const plXml& description, plName name)
{
    Motion motion{.duration = description.whole("duration")};
    for (const plXml& element : description.descendants()) {
        // Without a duration on the outer element, the first descendant with one that isn't 0
        // supplies it.
        if (motion.duration == 0)
            motion.duration = element.whole("duration");
        if (element.name() == "frame" && element.has("rotation"))
            motion.radiansByFrame.emplace(element.whole("index"), element.number("rotation") * std::numbers::pi / 180);
    }
    motions_[name] = std::move(motion);
    return *this;
}

lmGpuMotionPathSpriteNode& lmGpuMotionPathSpriteNode::play(plName name, bool loop)
{
    const auto motion = motions_.find(name);
    if (motion == motions_.end() || released())
        return *this;
    run_.motion = &motion->second;
    run_.elapsedMs = 0;
    run_.loop = loop;
    showFrame(0);
    playback_.play();
    return *this;
}

lmGpuMotionPathSpriteNode& lmGpuMotionPathSpriteNode::stop()
{
    playback_.stop();
    return setRotation(0);
}

void lmGpuMotionPathSpriteNode::$motion_onUpdate()
{
    run_.elapsedMs += plTime::deltaT();
    // A motion without a duration counts as one frame, which keeps the last index below at 0 or
    // more.
    const int duration = std::max(run_.motion->duration, 1);
    const int reached = lm::framesIn(run_.elapsedMs, motionFps);
    // The tick that reaches the end still shows the last frame, and the next one starts over. A
    // duration of 29 takes about 2.4 seconds.
    if (reached >= duration && run_.loop)
        run_.elapsedMs = 0;
    if (const int frame = std::min(reached, duration - 1); frame != run_.frame)
        showFrame(frame);
}

void lmGpuMotionPathSpriteNode::showFrame(int frame)
{
    run_.frame = frame;
    // Frames without an angle leave the rotation alone, so a loop can carry its last angle into
    // the first frames.
    if (const auto angle = run_.motion->radiansByFrame.find(frame); angle != run_.motion->radiansByFrame.end())
        setRotation(angle->second);
}

void lmGpuMotionPathSpriteNode::onRecycle()
{
    playback_.reset();
    // Cleared before the motions, because it points into them.
    run_ = {};
    motions_.clear();
    Super::onRecycle();
}
