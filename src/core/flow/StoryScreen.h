#pragma once

#include "core/ui/Widget.h"
#include "playloom/utils/plXml.h"

/// The pages of a story, over the curtain. The first shows while the next screen loads; then the button in the corner
/// turns them, and after the last the story fades away and releases itself.
class StoryScreen : public Widget {
    PL_DECLARE_CLASS(StoryScreen, Widget);

public:
    void setup(const plXml& story);

private:
    struct Page {
        /// Names an atlas and a frame.
        plXml content;
        lmGpuSceneNode* sheet = nullptr;
    };

    void onCreate() override { listen(); }
    void onRelease() override;
    PL_METHOD(void, onTextureCreationComplete)(plName report);
    PL_METHOD(void, onShowContinue)();
    PL_METHOD(void, onStoryTransitionOut)();
    PL_METHOD(void, onTweenEnd)(const plTweenEnd& end);
    PL_METHOD(void, onSceneResize)() { scrollTo(scroll_); }
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    void buildPages();
    void buildButton();
    void slideToPage();
    void scrollTo(double page);
    /// The button keeps to the bottom right corner of the window, or of a 16:9 frame around the page in a wider one.
    void placeButton();

    std::vector<Page> pages_;
    std::size_t currentPage_ = 0;
    /// The page in the middle of the screen: a fraction while one slides out and the next in.
    double scroll_ = 0;
    lmGpuSceneNode* story_ = nullptr;
    /// Covers the window behind the pages.
    lmGpuSpriteNode* ground_ = nullptr;
    /// Null when its atlas is missing. The corner can still be pressed.
    lmGpuAnimatedSpriteNode* buttonArt_ = nullptr;
    lmGpuSceneNode* buttonCorner_ = nullptr;
    lmSceneNode* buttonArea_ = nullptr;
    Size buttonSize_;
};
