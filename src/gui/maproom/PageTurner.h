#pragma once

#include "core/ui/Widget.h"

#include <functional>
#include <vector>

/// The arrows at either end of the map table, and the dots under it that tell which page is open.
class PageTurner : public Widget {
    PL_DECLARE_CLASS(PageTurner, Widget);

public:
    using Callback = std::function<void()>;

    int maxPages = 0;
    int currentPage = 0;

    /// Each is called once `currentPage` has changed. An arrow without one turns nothing.
    void setupArrowCallbacks(Callback left, Callback right);
    /// Must follow a change of `maxPages` or `currentPage` by the owner.
    void initialize();

protected:
    struct Layout {
        Point leftArrow;
        Point rightArrow;
        Size hitSize;
        plName arrowLayer;
    };

    void buildArrows(const Layout& layout);

private:
    void onShow() override;
    void onHide() override;
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    void buildDots();
    void markPage(int page);

    plName arrowLayer_;
    Control arrows_;
    Control left_;
    Control right_;
    lmGpuSceneNode* dotRow_ = nullptr;
    std::vector<lmGpuAnimatedSpriteNode*> dots_;
    Callback leftCallback_;
    Callback rightCallback_;
};
