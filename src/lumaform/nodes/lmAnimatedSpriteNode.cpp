/*
 * Turns the labels of a timeline clip into animations, poses and cues, and plays them by stepping
 * the clip. `animate` needs a clip and has to come before `play` or `pose`, which otherwise only
 * log. While `ManualPlay` is active, each update turns the elapsed time into a target frame and
 * walks the clip towards it, running the cues on the way. A cue calls a trigger on the owner, or
 * loops or ends the animation.
 */
#include "lumaform/nodes/lmAnimatedSpriteNode.h"

#include "lumaform/FrameClock.h"
#include "platform/Host.h"

#include <algorithm>

PL_DEFINE_CLASS(lmAnimatedSpriteNode);

lmAnimatedSpriteNode& lmAnimatedSpriteNode::usingClip(lmClipSource source)
{
    Super::usingClip(std::move(source));
    return animate();
}

lmAnimatedSpriteNode& lmAnimatedSpriteNode::animate(int frameRate)
{
    // The clip is tested first, so a call without one leaves `animated_` false and a later call
    // can still read the labels.
    if (clip() && !std::exchange(animated_, true)) {
        frameRate_ = frameRate == -1 ? pl::toWhole(platform::Host::current().frameRate()) : frameRate;
        readTimeline(*clip());
    }
    return *this;
}

void lmAnimatedSpriteNode::readTimeline(lmTimelineClip& clip)
{
    clip.gotoAndStop(1);
    for (const auto& label : clip.labels())
        if (!readLabel(label))
            return;
}

bool lmAnimatedSpriteNode::readLabel(const lmTimelineClip::Label& label)
{
    const auto nameBefore = [&](std::string_view marker) -> std::optional<plName> {
        const std::size_t length = label.text.find(marker);
        // The name is the text before the marker: "walk_begin" gives "walk" for "_begin".
        return length == std::string::npos ? std::nullopt : std::optional(plName::intern(label.text.substr(0, length)));
    };

    if (const auto name = nameBefore("_lead"))
        animations_[*name].lead = label.frame;
    if (const auto name = nameBefore("_begin"))
        animations_[*name].begin = label.frame;
    if (const auto name = nameBefore("_end")) {
        // An end counts only if a begin or lead of the same name was read before it, so the order
        // of the labels matters.
        if (!animations_.contains(*name)) {
            log("animation", *name, "has no begins fix it");
            return false;
        }
        animations_[*name].end = label.frame;
        // A frame holds one cue; a later end or trigger label on the same frame replaces it.
        cues_[label.frame] = {.name = *name, .endsAnimation = true};
    }
    if (const auto name = nameBefore("_trigger"))
        cues_[label.frame] = {.name = *name};
    if (const auto name = nameBefore("_pose"))
        poses_[*name] = label.frame;
    return true;
}

lmAnimatedSpriteNode& lmAnimatedSpriteNode::declareTrigger(const plSelector<void()>& callback)
{
    // Only the address is stored, so the selector has to outlive its use by this node.
    triggers_[plName::intern(callback.name)] = &callback;
    return *this;
}

bool lmAnimatedSpriteNode::checkAnimated() const
{
    if (!animated_)
        log("you did not make this ClipNode animated");
    return animated_ && clip();
}

void lmAnimatedSpriteNode::play(plName name, bool loop)
{
    if (!checkAnimated())
        return;
    if (!animations_.contains(name)) {
        pl::fault("animation", name, "not found");
        return;
    }
    current_ = name;
    loop_ = loop;
    rewind(animations_[name].begin);
    resumeAnimation();
}

void lmAnimatedSpriteNode::pose(plName name)
{
    if (!checkAnimated())
        return;
    stop();
    current_ = name;
    if (poses_.contains(name))
        clip()->gotoAndStop(poses_[name]);
}

void lmAnimatedSpriteNode::rewind(int frame)
{
    elapsedMs_ = 0;
    currentFrame_ = frame;
    clip()->gotoAndStop(frame);
}

void lmAnimatedSpriteNode::$ManualPlay_onUpdate()
{
    if (!animations_.contains(current_))
        return;
    const Animation animation = animations_[current_];
    elapsedMs_ += plTime::deltaT();
    // The target stops at the end frame: from 10 to 20, 6 elapsed frames give 16, and 15 give 20.
    currentFrame_ = animation.begin + std::min(lm::framesIn(elapsedMs_, frameRate_), animation.end - animation.begin);

    // A cue may rewind, start another animation or release the node.
    while (clip() && clip()->currentFrame() < currentFrame_ && $("ManualPlay")) {
        // Going one frame at a time keeps a long tick from skipping cues. The begin frame's own
        // cue does not run, since the clip already stands there.
        clip()->gotoAndStop(clip()->currentFrame() + 1);
        if (const auto cue = cues_.find(clip()->currentFrame()); cue != cues_.end())
            runCue(cue->second);
    }
}

void lmAnimatedSpriteNode::runCue(const Cue& cue)
{
    if (!cue.endsAnimation) {
        if (triggers_.contains(cue.name))
            callOwner(*triggers_[cue.name]);
    } else if (loop_) {
        // Puts the clip and the target on the same frame, which ends the stepping loop for this
        // update.
        rewind(animations_[cue.name].begin);
        callOwner(msg::onAnimationLoop, cue.name);
    } else {
        // The state is cleared before the owner is called, so an animation that the owner starts
        // from `onAnimationEnd` is not undone.
        current_ = {};
        currentFrame_ = -1;
        elapsedMs_ = 0;
        stop();
        callOwner(msg::onAnimationEnd, cue.name);
    }
}

void lmAnimatedSpriteNode::onResume()
{
    // An animation that ran to its end has cleared `current_`, so it does not start again here.
    if (animations_.contains(current_))
        resumeAnimation();
}
