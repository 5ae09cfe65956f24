#pragma once

#include "lumaform/gpu/lmGpuSpriteNode.h"
#include "lumaform/gpu/lmPlayback.h"
#include "playloom/utils/plXml.h"

#include <map>
#include <unordered_map>

/// A still picture that turns about its pivot as a recorded motion says, twelve frames a second.
///
///     <Motion duration="29"><frame index="1" rotation="-0.2"/></Motion>
///
/// Angles are in degrees, and a frame without one keeps the angle before it.
class lmGpuMotionPathSpriteNode : public lmChained<lmGpuMotionPathSpriteNode, lmGpuSpriteNode> {
    PL_DECLARE_CLASS(lmGpuMotionPathSpriteNode, lmGpuSpriteNode);

public:
    Self& usingTextureFromLibraryAtlas(std::string_view atlasId, std::string_view frameName);
    Self& usingMotion(const plXml& description, plName name);

    /// A single run holds its last frame and never ends.
    Self& play(plName name, bool loop = true);
    /// Also sets the picture upright.
    Self& stop();

    int currentFrame() const { return run_.frame; }
    bool playing() const { return playback_.playing(); }

private:
    struct Motion {
        int duration = 0;
        std::map<int, double> radiansByFrame;
    };

    struct Run {
        const Motion* motion = nullptr;
        double elapsedMs = 0;
        int frame = -1;
        bool loop = false;
    };

    void showFrame(int frame);

    PL_METHOD(void, $motion_onUpdate)();
    void onPause() override { playback_.pause(); }
    void onResume() override { playback_.resume(); }
    void onRecycle() override;

    lmPlayback playback_{*this, "motion"};
    Run run_;
    std::unordered_map<plName, Motion> motions_;
};
