#pragma once

#include "gui/warRoom/WarRoomWidget.h"

/// What the panes that describe a fortress and a squad share. Over the description lie, in turn, a veil for what is not
/// bought yet, the purchase button with its price, and a cover that says how to unlock what is locked.
class InfoPane : public WarRoomWidget {
    PL_DECLARE_CLASS(InfoPane, WarRoomWidget);

protected:
    struct OfferLayout {
        plName binding;
        Rect hitArea;
        /// Both are centres.
        Point coin;
        Point price;
        double coinScale = 1;
    };

    struct Offer {
        bool bought;
        /// Nothing when there is no more to buy.
        std::optional<int> price;
        /// Nothing once it is unlocked.
        std::optional<UnlockRule> lockedBy;
    };

    static constexpr Rect purchaseButton{730, 402, 360, 130};

    /// Answers the button's art, which takes further lettering.
    lmGpuSceneNode& buildOffer(const OfferLayout& layout);
    void showOffer(const Offer& offer);

    void playPurchaseSound() { sound().play("purchase", false, soundLayer::ui); }
    /// Says that the purse is too light, in a bubble over the button that replaces any other linked under the name.
    void refusePurchase(plName bubble, double buttonTop);
    void dismiss(plName bubble);

    void onShow() override;
    void onHide() override;

private:
    void describe(const UnlockRule& rule);

    /// One container on each of their layers.
    std::vector<std::pair<lmGpuSceneNode*, plName>> overlays_;
    lmSceneNode* veil_ = nullptr;
    Control purchase_;
    lmGpuTextNode* price_ = nullptr;
    lmSceneNode* lockCover_ = nullptr;
    lmSceneNode* lockNotice_ = nullptr;
    lmGpuAnimatedSpriteNode* lockIcon_ = nullptr;
    lmGpuTextNode* lockText_ = nullptr;
};
