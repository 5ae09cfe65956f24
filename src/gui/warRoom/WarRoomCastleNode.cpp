/*
 * Shows one fortress as a card, with marks for locked, equipped and selected. setup builds the
 * card once and has to run before setCastle, which refills it as often as needed; purchase and
 * equip messages then touch up the icon or the mark.
 */
#include "gui/warRoom/WarRoomCastleNode.h"

#include "gui/warRoom/CastleSelector.h"

PL_DEFINE_CLASS(WarRoomCastleNode);

namespace {
constexpr WarRoomWidget::CardGrid cards{.columns = 4, .first = {120, 610}, .pitch = {225, 250}};
constexpr Widget::Rect hit{22, 20, 190, 230};
} // namespace

void WarRoomCastleNode::setup(int index)
{
    listen();
    root().at(cards.place(index));
    piece("icon_castle_background", {6, 20});
    iconHolder_ = &holder({126, 154});
    lock_ = &piece("icon_castle_lock", {6, 20});
    equippedMark_ = &piece("socket_castle_equipped", {-6, 114});
    selection_ = &piece("socket_castle_selected");
    bind(hitArea({hit.width, hit.height}).at(hit.x, hit.y).attach(*root().input), "castleTouch", index);
}

void WarRoomCastleNode::setCastle(const CastleData& castle)
{
    discard(graphic_);
    deSelect();
    // An empty optional equals no ID, so a blank card ignores purchases and never shows the
    // equipped mark.
    castleID_ = castle ? std::optional(castle.id()) : std::nullopt;
    root().setVisible(castleID_.has_value());
    if (!castle)
        return;

    graphic_ = wareIcon({castle.atlas(), castle.icon()}, profile().castlePurchased(castle.id()));
    if (graphic_)
        graphic_->center().attach(*iconHolder_);
    equippedMark_->setVisible(profile().castleEquiped(castle.id()));
    lock_->setVisible(!profile().castleUnlocked(castle.id()));
}

void WarRoomCastleNode::interaction(const plInputBinding& binding, const plInputEvent&)
{
    playTapSound();
    // The tap goes up as the card's index, not as a fortress ID, and the creator has to be a
    // CastleSelector.
    creator()->as<CastleSelector>()->castleSelected(binding.index);
}

void WarRoomCastleNode::onCastlePurchased(int castleID)
{
    if (castleID == castleID_ && graphic_)
        graphic_->gotoAndStop("icon_on");
}

void WarRoomCastleNode::onCastleEquiped(int castleID)
{
    sound().play("Castle_Select", false, soundLayer::ui);
    // Set either way, so that the card of the fortress just replaced loses its mark.
    equippedMark_->setVisible(castleID == castleID_);
}
