/*
 * Plays named frame sequences by turning elapsed time into a playhead and the playhead into a
 * picture. Each way to start goes through select, which fills `run_`, then sets the playhead and
 * elapsed time, and ends in start, which draws, sizes and starts the clock. From then on
 * $animate_onUpdate moves the playhead, and passLastFrame ends or repeats the run and tells the
 * owner. The playhead counts forwards even in a reversed run; only updateBitmap mirrors it.
 */
#include "lumaform/gpu/lmGpuAnimatedSpriteNode.h"

#include "lumaform/FrameClock.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "playloom/core/plReplay.h"

#include <algorithm>

PL_DEFINE_CLASS(lmGpuAnimatedSpriteNode);

namespace {

plName nameOr(plName name, std::string_view prefix)
{
    return name.empty() ? plName::intern(prefix) : name;
}

} // namespace

void lmGpuAnimatedSpriteNode::onCreate()
{
    // The node may have been used after its release.
    reset();
    // The base makes the container that addImage needs, so it has to run first. The image starts
    // without a picture and gets one from showFrame.
    Super::onCreate();
    addImage({}, false);
}

void lmGpuAnimatedSpriteNode::reset()
{
    playback_.reset();
    run_ = {};
    smoothingOverride_.reset();
    animations_.clear();
}

plGpuAnimation& lmGpuAnimatedSpriteNode::addAnimationUsingTexturesFromLibraryAtlas(std::string_view atlasId,
                                                                                   std::string_view prefix, plName name)
{
    name = nameOr(name, prefix);
    // Callers that add the same name twice get the first animation back, with its frame rate and
    // frames untouched.
    if (plGpuAnimation* first = find(name))
        return *first;
    auto& animation = create<plGpuAnimation>().setup(lmGpuTextureLibrary::getAnimationSequence(atlasId, prefix),
                                                     defaultFps, lmGpuTextureLibrary::shouldSmooth(atlasId));
    animations_.push_back({name, animation});
    return animation;
}

plGpuAnimation* lmGpuAnimatedSpriteNode::appendAnimationUsingTexturesFromLibraryAtlas(std::string_view atlasId,
                                                                                      std::string_view prefix,
                                                                                      plName name)
{
    plGpuAnimation* animation = find(nameOr(name, prefix));
    // A run in progress keeps the frame count that select took, so frames appended to its
    // animation count from the next start on.
    if (animation)
        animation->append(lmGpuTextureLibrary::getAnimationSequence(atlasId, prefix));
    return animation;
}

plGpuAnimation* lmGpuAnimatedSpriteNode::find(plName name) const
{
    for (const Entry& entry : animations_)
        if (entry.name == name && entry.animation)
            return entry.animation;
    return nullptr;
}

lmGpuAnimatedSpriteNode& lmGpuAnimatedSpriteNode::gotoAndPlay(plName name, double frame, bool loop)
{
    return select(name) ? startAt(frame, loop, false) : *this;
}

lmGpuAnimatedSpriteNode& lmGpuAnimatedSpriteNode::gotoAndPlayReverse(plName name, double frame, bool loop)
{
    return select(name) ? startAt(frame, loop, true) : *this;
}

lmGpuAnimatedSpriteNode& lmGpuAnimatedSpriteNode::playReverse(plName name, bool loop)
{
    if (!select(name))
        return *this;
    // Asking for one past the end clamps to the last frame, so the run opens on that picture and
    // takes its size. Elapsed time is 0, so the next update puts the playhead at the start, which
    // mirrored is the same last picture.
    run_.playhead = clampedFrame(run_.totalFrames);
    run_.elapsedMs = 0;
    return start(loop, true);
}

lmGpuAnimatedSpriteNode& lmGpuAnimatedSpriteNode::playForDuration(plName name, double milliseconds,
                                                                  double startFraction, bool loop)
{
    if (!select(name))
        return *this;
    // Twelve frames in 500 ms give 24 frames a second. With a start fraction of 0.5 the playhead
    // is then 6 and the elapsed time 250 ms, which agree. select has to come first, as setFps
    // writes to the current animation.
    setFps(run_.totalFrames / (milliseconds / 1000));
    run_.playhead = clampedFrame(startFraction * run_.totalFrames);
    run_.elapsedMs = milliseconds * std::max(0.0, startFraction);
    return start(loop, false);
}

lmGpuAnimatedSpriteNode& lmGpuAnimatedSpriteNode::gotoAndStop(plName name, double frame)
{
    // Compared before select, which overwrites the name. Stopping on another frame of the same
    // animation keeps the elapsed time.
    const bool changes = name != run_.name;
    if (!select(name))
        return *this;
    if (changes)
        run_.elapsedMs = 0;
    run_.playhead = clampedFrame(frame);
    fitToPlayhead();
    return stop();
}

lmGpuAnimatedSpriteNode& lmGpuAnimatedSpriteNode::stop()
{
    if (!plReplay::running())
        playback_.stop();
    return *this;
}

bool lmGpuAnimatedSpriteNode::select(plName name)
{
    if (released() || plReplay::running())
        return false;
    plGpuAnimation* animation = find(name);
    if (!animation) {
        pl::fault("animation", name, "was never added to node", nid());
        return false;
    }
    run_.name = name;
    run_.animation = animation;
    // The count is a copy, and clampedFrame and the update rely on it, so each start has to pass
    // through here.
    run_.totalFrames = animation->numFrames();
    return true;
}

lmGpuAnimatedSpriteNode& lmGpuAnimatedSpriteNode::startAt(double frame, bool loop, bool reversed)
{
    run_.playhead = clampedFrame(frame);
    // Elapsed time must match the playhead, or the next update would jump: frame 6 at 24 a second
    // is 250 ms. Frame 0 needs no division by the rate.
    run_.elapsedMs = run_.playhead > 0 ? run_.playhead / fps() * 1000 : 0;
    start(loop, reversed);
    // start has drawn the playhead's frame unmirrored to size the image. A reversed run then needs
    // the mirrored one: with 10 frames and playhead 2, frame 7.
    if (reversed && run_.totalFrames > 0)
        updateBitmap();
    return *this;
}

lmGpuAnimatedSpriteNode& lmGpuAnimatedSpriteNode::start(bool loop, bool reversed)
{
    fitToPlayhead();
    run_.loop = loop;
    run_.reversed = reversed;
    playback_.play();
    return *this;
}

int lmGpuAnimatedSpriteNode::clampedFrame(double frame) const
{
    // The lower bound is applied last, so an animation without frames gives 0 and not -1. With 10
    // frames, 12 becomes 9.
    return std::max(0, std::min(pl::toWhole(frame), run_.totalFrames - 1));
}

void lmGpuAnimatedSpriteNode::fitToPlayhead()
{
    if (run_.totalFrames == 0)
        return;
    showFrame(run_.playhead);
    image().fitToFrame();
    refresh();
    // Also ends a tempSmooth, since the filter is chosen afresh here.
    updateSmoothing();
}

void lmGpuAnimatedSpriteNode::showFrame(int frame)
{
    plGpuAnimation& animation = *run_.animation;
    animation.currentFrame = frame;
    if (frame >= 0 && frame < animation.numFrames()) {
        image().setFrame(animation.sequence().frames()[frame]);
    } else {
        log("animation", run_.name, "broke with current frame", frame, "totalFrames:" + pl::toText(run_.totalFrames));
        // An index out of range leaves the picture as it was and sends the playhead back to 0.
        run_.playhead = 0;
    }
}

void lmGpuAnimatedSpriteNode::updateBitmap()
{
    showFrame(run_.reversed ? pl::toWhole(run_.totalFrames - 1.0 - run_.playhead) : run_.playhead);
}

void lmGpuAnimatedSpriteNode::$animate_onUpdate()
{
    run_.elapsedMs += plTime::deltaT();
    if (!run_.animation) {
        log("animation system broke!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!", released(), run_.name);
        $deactivate("animate");
        return;
    }

    // The frame comes from the total time and not from a count of ticks, so rates that don't
    // divide the clock stay exact, and fast ones skip pictures.
    const int reached = run_.totalFrames > 0 ? lm::framesIn(run_.elapsedMs, fps()) : 0;
    // Without frames this holds at once, so a single run ends on its first update, while a looping
    // one goes on without calling its owner.
    if (reached >= run_.totalFrames) {
        passLastFrame();
    } else if (reached != run_.playhead) {
        run_.playhead = reached;
        updateBitmap();
    }
}

void lmGpuAnimatedSpriteNode::passLastFrame()
{
    const bool hasFrames = run_.totalFrames > 0;
    if (hasFrames) {
        run_.playhead = run_.totalFrames - 1;
        updateBitmap();
    }
    if (!run_.loop) {
        // The run is stopped before the owner is told, so that the owner can start another from
        // its handler without having it stopped here.
        stop();
        callOwner(msg::onAnimationEnd, run_.name);
    } else if (hasFrames) {
        // The playhead stays on the last frame, and the next update takes it back to the start.
        // Time beyond the end is dropped. This too comes before the call, so a run started by the
        // owner keeps its own time.
        run_.elapsedMs = 0;
        callOwner(msg::onAnimationLoop, run_.name);
    }
}

lmGpuAnimatedSpriteNode& lmGpuAnimatedSpriteNode::setFps(double framesPerSecond)
{
    if (run_.animation && !plReplay::running())
        run_.animation->fps = framesPerSecond;
    return *this;
}

lmGpuAnimatedSpriteNode& lmGpuAnimatedSpriteNode::smooth(bool on)
{
    smoothingOverride_ = on;
    updateSmoothing();
    return *this;
}

void lmGpuAnimatedSpriteNode::updateSmoothing()
{
    filter(smoothingOverride_.value_or(run_.animation && run_.animation->smooth));
}
