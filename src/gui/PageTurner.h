#pragma once

#include "core/ui/Widget.h"
#include "playloom/core/plVariant.h"

#include <functional>
#include <vector>

/// The arrows on either side of something with pages, and the dots under it that tell which page is open.
class PageTurner : public Widget {
    PL_DECLARE_CLASS(PageTurner, Widget);

public:
    using Callback = std::function<void()>;

    struct Variant {
        std::string_view name;
        Point leftArrow;
        Point rightArrow;
        Size hitSize;
        plName arrowLayer;
        /// There it lies on the width-fit layers, lowered by the top offset, and its pages rustle.
        bool inMapRoom = false;
    };

    explicit PageTurner(const Variant& variant) : variant_(variant) {}

    /// Each is called once `currentPage` has changed. An arrow without one turns nothing.
    void setupArrowCallbacks(Callback left, Callback right);
    /// Starts afresh with so many pages, and calls no callback.
    void initialize(int maxPages, int page = 0);
    int currentPage() const { return currentPage_; }
    void pageLeft() { turn(-1, leftCallback_); }
    void pageRight() { turn(1, rightCallback_); }

private:
    void onCreate() override;
    void onShow() override;
    void onHide() override;
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    void turn(int pages, const Callback& turned);
    void markPage(int page);

    const Variant& variant_;
    Control arrows_;
    Control left_;
    Control right_;
    lmGpuSceneNode* dotRow_ = nullptr;
    std::vector<lmGpuAnimatedSpriteNode*> dots_;
    int currentPage_ = 0;
    Callback leftCallback_;
    Callback rightCallback_;
};

/// Of the war room's two pickers.
extern const plVariant<PageTurner> Pageination;
extern const plVariant<PageTurner> MapPagination;
extern const plVariant<PageTurner> BeastiaryPagination;
