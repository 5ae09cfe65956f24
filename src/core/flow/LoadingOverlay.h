#pragma once

#include "core/ui/Widget.h"
#include "playloom/utils/plXml.h"

#include <optional>

/// The curtain behind which screens are swapped, with a tip on it or a story over it. It shouts `LoadScreenReady` when
/// it is down, stays down until a screen shouts `ScreenLoaded`, and shouts `LoadScreenDone` when it has risen.
class LoadingOverlay : public Widget {
    PL_DECLARE_CLASS(LoadingOverlay, Widget);

public:
    /// Which story it tells, if there is one: none, the introduction, or the level's before or after its battle.
    enum class Kind { plain, intro, load, victory };

    /// On a curtain that is down already, it only repeats `LoadScreenReady`.
    void transitionIn(Kind kind);

private:
    void onCreate() override;
    PL_METHOD(void, onScreenLoaded)();
    PL_METHOD(void, onExtraneousAssetsLoaded)() { shout(msg::LoadScreenReady); }
    PL_METHOD(void, onContinueRequest)();
    PL_METHOD(void, onStoryEnd)() { finishRising(); }
    PL_METHOD(void, onTweenEnd)(const plTweenEnd& end);
    PL_METHOD(void, onSceneResize)() { coverScreen(); }

    void build();
    void coverScreen();
    void fadeTo(double alpha);
    void transitionOut();
    void finishLowering();
    void finishRising();

    lmGpuSceneNode* curtain_ = nullptr;
    lmGpuSpriteNode* backdrop_ = nullptr;
    lmGpuTextNode* tip_ = nullptr;
    /// Of this lowering. A level may name a story that does not exist, which then has no pages.
    std::optional<plXml> story_;
    /// Down or coming down, and no new screen has said that it is built.
    bool down_ = false;
    bool firstTime_ = true;
};
