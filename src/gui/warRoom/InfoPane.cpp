/*
 * Lays an offer over a pane's description: a veil, a purchase button with its price, and a lock
 * cover with its notice. buildOffer() makes these parts and must run before showOffer(), which
 * then only switches their visibility and contents. The containers hang on named scene layers
 * rather than under the pane's root, so showing and hiding the pane has to attach and detach them
 * as well.
 */
#include "gui/warRoom/InfoPane.h"

#include "game/utils/NumberUtils.h"
#include "gui/game/PopupText.h"

#include <fmt/core.h>

PL_DEFINE_CLASS(InfoPane);

namespace {
constexpr Widget::Size priceSize{214, 60};
// On the notice's board, which hangs in the pane's upper right where the help's cards leave it in view.
constexpr Widget::Point lockIconPlace{584, 51};
constexpr Widget::Rect lockTextBox{738, 46, 346, 160};
constexpr double bubbleGap = 4;
} // namespace

lmGpuSceneNode& InfoPane::buildOffer(const OfferLayout& layout)
{
    const auto overlay = [this](plName layerName) -> lmGpuSceneNode& {
        // The reference is to the node, not to the vector's element, so it stays good when
        // overlays_ grows.
        return *overlays_.emplace_back(&scene().createGpuTransformNode({}), layerName).first;
    };

    veil_ = &overlay(layer::warRoom_infoPanel_purchase_blackout);
    picture(piecesAtlas, "panel_info_overlay_purchace").attach(*veil_);

    lmGpuSceneNode& face = overlay(layer::warRoom_infoPanel_purchase);
    const Rect& hit = layout.hitArea;
    purchase_ = button(layout.binding, {hit.width, hit.height}).at(hit.x, hit.y).attach(root());
    // With the whole overlay as the button's art, showOffer() hides the coin, the price and the
    // caller's lettering in one call.
    purchase_.art = face;
    picture(piecesAtlas, "button_squad_purchase").at(purchaseButton.x, purchaseButton.y).attach(face);
    picture("symbols", "currency_loot")
        .center()
        .at(layout.coin.x, layout.coin.y)
        .setScale(layout.coinScale)
        .attach(face);
    price_ = &text("", boxAround(layout.price, priceSize), Lettering(50, ink::light).shrinking()).attach(face);

    lockCover_ = &overlay(layer::warRoom_infoLock_bg);
    picture(panelsAtlas, "panel_info_overlay_locked").attach(*lockCover_);

    lockNotice_ = &overlay(layer::warRoom_infoLock);
    lockIcon_ = &looks(piecesAtlas, {{"bagdes", "Unlock_Badges"}, {"levels", "Unlock_Levels"}});
    lockIcon_->at(lockIconPlace.x, lockIconPlace.y).attach(*lockNotice_);
    lockText_ = &text("", lockTextBox, Lettering(36, ink::light).bold().left().shrinking()).attach(*lockNotice_);

    // Bought, with no price and no lock: every overlay starts hidden until the first real offer.
    showOffer({.bought = true});
    return face;
}

void InfoPane::showOffer(const Offer& offer)
{
    veil_->setVisible(!offer.bought);
    purchase_.art->setVisible(offer.price.has_value());
    // A locked offer keeps its price in view but takes no taps: with a price of 500 and a rule,
    // the art shows and the input does not.
    purchase_.input->setVisible(offer.price && !offer.lockedBy);
    price_->setText(NumberUtils::formatNumber(offer.price.value_or(0)));

    lockCover_->setVisible(offer.lockedBy.has_value());
    lockNotice_->setVisible(offer.lockedBy.has_value());
    if (offer.lockedBy)
        describe(*offer.lockedBy);
}

void InfoPane::describe(const UnlockRule& rule)
{
    switch (rule.condition) {
    case UnlockRule::Condition::badges:
        lockIcon_->gotoAndStop("bagdes", 1);
        lockText_->setText(fmt::format("Retrieve {} badges to unlock", NumberUtils::formatNumber(rule.badges)));
        break;
    case UnlockRule::Condition::levelCompletion:
        lockIcon_->gotoAndStop("levels", 1);
        lockText_->setText(fmt::format("Beat {} to unlock", LevelData::find(rule.mapId, rule.levelId).title()));
        break;
    // The icon keeps its last frame here; only the words are cleared.
    case UnlockRule::Condition::none:
        lockText_->setText("");
    }
}

// With a buttonTop of 402 the bubble is set up at y 402 + 130 / 2 = 467, the middle of the
// button's height, and at x 730, its left edge.
void InfoPane::refusePurchase(plName bubble, double buttonTop)
{
    dismiss(bubble);
    sound().play("loot_loss", false, soundLayer::ui);
    auto& answer = gob<PopupText>(bubble);
    // Beside the button: over it stand the pane's figures and icons.
    answer.setup("Insufficent Funds", purchaseButton.x, buttonTop + purchaseButton.height / 2, true, bubbleGap,
                 PopupText::Side::left);
    answer.showPop();
}

void InfoPane::dismiss(plName bubble)
{
    if (plObject* shown = link().get(bubble))
        shown->release();
}

void InfoPane::onShow()
{
    Super::onShow();
    for (const auto& [overlay, layerName] : overlays_)
        overlay->attach(layerName);
}

void InfoPane::onHide()
{
    Super::onHide();
    for (const auto& [overlay, layerName] : overlays_)
        overlay->detach();
}
