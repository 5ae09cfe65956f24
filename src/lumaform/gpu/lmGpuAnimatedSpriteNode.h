#pragma once

#include "lumaform/gpu/lmGpuImageNode.h"
#include "lumaform/gpu/lmPlayback.h"
#include "lumaform/gpu/plGpuAnimation.h"

#include <optional>

/// A picture that steps through the frames of named animations on the 30 Hz clock, and calls `onAnimationLoop` and
/// `onAnimationEnd` on the element that owns it. Every frame of a run is drawn at the size of the first. A replay (see
/// plReplay) neither starts nor stops nor changes a run.
///
///     auto& actor = scene().createGpuAnimatedSpriteNode("actor").attach("gpuLevel");
///     actor.addAnimationUsingTexturesFromLibraryAtlas("brute", "brute_walk", "walk").fps = 12;
///     actor.play("walk");
class lmGpuAnimatedSpriteNode : public lmChained<lmGpuAnimatedSpriteNode, lmGpuImageNode> {
    PL_DECLARE_CLASS(lmGpuAnimatedSpriteNode, lmGpuImageNode);

public:
    static constexpr double defaultFps = 24;

    /// Takes the frames whose names begin with `prefix`, which is also the name when none is given. A name that is
    /// taken keeps its first animation.
    plGpuAnimation& addAnimationUsingTexturesFromLibraryAtlas(std::string_view atlasId, std::string_view prefix,
                                                              plName name = {});
    /// Null when there is no animation of that name to add to.
    plGpuAnimation* appendAnimationUsingTexturesFromLibraryAtlas(std::string_view atlasId, std::string_view prefix,
                                                                 plName name = {});
    bool hasAnimation(plName name) const { return find(name) != nullptr; }

    /// Frames count from 0 and are clamped to the animation. A name that was never added is a fault and changes
    /// nothing.
    Self& play(plName name, bool loop = true) { return gotoAndPlay(name, 0, loop); }
    Self& gotoAndPlay(plName name, double frame, bool loop = true);
    /// `frame` counts from the end.
    Self& gotoAndPlayReverse(plName name, double frame, bool loop = true);
    Self& playReverse(plName name, bool loop = true);
    /// The animation keeps the frame rate that this gives it.
    Self& playForDuration(plName name, double milliseconds, double startFraction = 0, bool loop = true);
    Self& gotoAndStop(plName name, double frame = 0);
    Self& stop();

    plName currentAnimation() const { return run_.name; }
    /// Frames since the start of the run, also when it goes backwards.
    int currentFrame() const { return run_.playhead; }
    int totalFrames() const { return run_.totalFrames; }
    bool playing() const { return playback_.playing(); }

    /// The frame rate of the current animation. Without one it is 0 and cannot be set.
    double fps() const { return run_.animation ? run_.animation->fps : 0; }
    Self& setFps(double framesPerSecond);

    /// Overrides what the atlases ask for, in every animation.
    Self& smooth(bool on = true) override;
    /// Filters, whatever the argument, until the next start or `gotoAndStop`.
    void tempSmooth(bool = true) override { filter(true); }
    void updateSmoothing();

private:
    struct Entry {
        plName name;
        plHandle<plGpuAnimation> animation;
    };

    struct Run {
        plName name;
        plHandle<plGpuAnimation> animation;
        double elapsedMs = 0;
        int totalFrames = 0;
        int playhead = 0;
        bool loop = false;
        bool reversed = false;
    };

    plGpuAnimation* find(plName name) const;
    /// Makes the animation current, if there is one of that name.
    bool select(plName name);
    Self& startAt(double frame, bool loop, bool reversed);
    Self& start(bool loop, bool reversed);
    int clampedFrame(double frame) const;
    /// Shows the playhead's frame, and gives the image its size.
    void fitToPlayhead();
    void showFrame(int frame);
    void updateBitmap();
    void passLastFrame();
    void reset();

    PL_METHOD(void, $animate_onUpdate)();
    void onCreate() override;
    void onPause() override { playback_.pause(); }
    void onResume() override { playback_.resume(); }
    void onRecycle() override { reset(); }

    lmPlayback playback_{*this, "animate"};
    Run run_;
    std::optional<bool> smoothingOverride_;
    std::vector<Entry> animations_;
};
