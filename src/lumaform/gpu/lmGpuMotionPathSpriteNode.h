#pragma once

#include "lumaform/gpu/lmGpuSpriteNode.h"

#include <map>
#include <unordered_map>

/// A still picture that turns about its pivot as a recorded motion says, twelve frames a second.
///
///     <Motion duration="29"><frame index="1" rotation="-0.2"/></Motion>
///
/// Angles are in degrees, and a frame without one keeps the angle before it.
class lmGpuMotionPathSpriteNode : public lmChained<lmGpuMotionPathSpriteNode, lmGpuSpriteNode> {
    PL_CLASS(lmGpuMotionPathSpriteNode, lmGpuSpriteNode);

public:
    Self& usingTextureFromLibraryAtlas(std::string_view atlasId, std::string_view frameName);
    Self& usingMotion(std::string_view description, plName name);

    /// A single run holds its last frame and never ends.
    Self& play(plName name, bool loop = true);
    /// Also sets the picture upright.
    Self& stop();

    int currentFrame() const { return run_.frame; }
    bool playing() const { return run_.playing; }

private:
    struct Motion {
        int duration = 0;
        std::map<int, double> radiansByFrame;
    };

    struct Run {
        const Motion* motion = nullptr;
        double elapsedMs = 0;
        int frame = -1;
        bool playing = false;
        bool loop = false;
        bool resumes = false;
    };

    void showFrame(int frame);
    void setPlaying(bool playing);

    PL_METHOD(void, $motion_onUpdate)();
    void onPause() override;
    void onResume() override;
    void onRecycle() override;

    Run run_;
    std::unordered_map<plName, Motion> motions_;
};
