#pragma once

#include "lumaform/nodes/lmClipNode.h"
#include "lumaform/nodes/lmTimelineClip.h"

#include <map>
#include <unordered_map>

/// Steps an `lmTimelineClip` on the 30 Hz clock, and calls `onAnimationLoop` and `onAnimationEnd` on the element that
/// owns it. The clip's labels say what is where: "walk_begin" to "walk_end" is the animation "walk", "sit_pose" is the
/// pose "sit", and passing "step_trigger" calls the element's `step`.
class lmAnimatedSpriteNode : public lmChained<lmAnimatedSpriteNode, lmClipNode> {
    PL_DECLARE_CLASS(lmAnimatedSpriteNode, lmClipNode);

public:
    Self& usingClip(lmClipSource source);
    /// Reads the labels, once. Without a frame rate the stage's applies.
    Self& animate(int frameRate = -1);
    void readTimeline(lmTimelineClip& clip);

    /// A label is only text, so the callback that a trigger of its name stands for has to be introduced.
    Self& declareTrigger(const plSelector<void()>& callback);

    void play(plName name, bool loop = false);
    void pose(plName name);
    /// The animation stays current, for `resumeAnimation`.
    void stop() { $deactivate("ManualPlay"); }
    void resumeAnimation() { $activate("ManualPlay"); }
    bool isPlaying() const { return !current_.empty(); }

private:
    struct Animation {
        int lead = 0;
        int begin = 0;
        int end = 0;
    };

    /// What happens when the clip steps onto a frame.
    struct Cue {
        plName name;
        bool endsAnimation = false;
    };

    lmTimelineClip* clip() const { return dynamic_cast<lmTimelineClip*>(content()); }
    /// False when the label makes no sense.
    bool readLabel(const lmTimelineClip::Label& label);
    bool checkAnimated() const;
    void rewind(int frame);
    void runCue(const Cue& cue);

    PL_METHOD(void, $ManualPlay_onUpdate)();
    void onPause() override { stop(); }
    void onResume() override;
    void onRelease() override { current_ = {}; }

    int frameRate_ = 0;
    bool animated_ = false;
    std::unordered_map<plName, Animation> animations_;
    std::unordered_map<plName, int> poses_;
    std::map<int, Cue> cues_;
    std::unordered_map<plName, const plSelector<void()>*> triggers_;

    plName current_;
    bool loop_ = false;
    int currentFrame_ = 0;
    double elapsedMs_ = 0;
};
