/*
 * Shows one fortress at a time: setup stores its data, replaces the graphic, fills the texts and
 * figures, and then updates the socket icons and the buy and equip controls. Presses arrive in
 * interaction, where a successful purchase runs on into equipping, and showOwnership then reads
 * the profile again so that the controls match it. The nodes that setup fills are made in
 * onCreate, which has to run first.
 */
#include "gui/warRoom/CastleInfoPane.h"

#include "game/utils/NumberUtils.h"
#include "gui/warRoom/InfoStatBar.h"

PL_DEFINE_CLASS(CastleInfoPane);

namespace {

constexpr double iconScale = 0.75;
constexpr Widget::Point iconBackground{20, 12};
constexpr Widget::Point iconCentre{110, 112};
constexpr Widget::Rect titleBox{210, 60, 300, 100};
constexpr Widget::Rect descriptionBox{40, 222, 460, 600};

constexpr Widget::Rect captionBox{530, 32, 706, 50};
constexpr Widget::Point firstPosition{530, 76};
constexpr double positionPitch = 70;

constexpr Widget::Point repairCentre{700, 262};
constexpr Widget::Point upkeepCentre{920, 262};
constexpr Widget::Point healthRow{544, 334};
constexpr double healthShift = -74;

constexpr Widget::Point equipButton{654, 408};

} // namespace

void CastleInfoPane::setup(const CastleData& castle)
{
    castle_ = castle;
    // A refusal shown for the former fortress must not linger over this one. Hiding the pane takes
    // it down too.
    dismiss("costPop");

    // The old graphic goes first, since the handle is about to be overwritten.
    discard(graphic_);
    graphic_ = wareIcon({castle.atlas(), castle.icon()}, profile().castlePurchased(castle.id()));
    // There may be no graphic to show, and the holder then stays empty.
    if (graphic_)
        graphic_->center().attach(*iconHolder_);

    title_->setText(castle.title());
    description_->setText(castle.description());
    health_->changeNumber(castle.health(), CastleData::maxCastleHP());
    repair_->setText(NumberUtils::formatPercentage(castle.repair()));
    upkeep_->setText(NumberUtils::formatPercentage(castle.upkeep()));
    showPositions();
    showOwnership();
    shout(msg::SetCastle, castle.id());
}

void CastleInfoPane::onCreate()
{
    piece("icon_castle_background", iconBackground).setScale(iconScale);
    iconHolder_ = &holder(iconCentre).setScale(iconScale);
    title_ = &label("", titleBox, Lettering(40, ink::light).bold().left());
    description_ = &label("", descriptionBox, Lettering(28, ink::light).left().top());

    label("Battle Positions", captionBox, Lettering(30, ink::light).left().top());
    for (int socket = 0; socket < socketCount; ++socket) {
        // The icons run to the right, 70 apart: the third, socket 2, stands at 530 + 140 = 670.
        const Point place{firstPosition.x + positionPitch * socket, firstPosition.y};
        positions_[socket] = &categoryIcon(&Category::positionFrame, place);
        positions_[socket]->gotoAndStop(Category::of(anySquad).positionFrame);
    }

    roundel("Repair", repairCentre);
    repair_ = &roundelFigure(repairCentre);
    roundel("Upkeep", upkeepCentre);
    upkeep_ = &roundelFigure(upkeepCentre);
    health_ = &create<InfoStatBar>();
    health_->setup("Health");
    health_->place(healthRow.x, healthRow.y, healthShift);

    equip_ = button("castleEquip", picture(piecesAtlas, "button_castle_equip")).at(equipButton).attach(root());
    equip_.setVisible(false);
    confirmation_ = &piece("button_purchase_confirm", equipButton).setVisible(false);
    buildOffer({.binding = "castlePurchase", .hitArea = {730, 392, 360, 150}, .coin = {800, 466}, .price = {950, 466}});
}

void CastleInfoPane::onHide()
{
    Super::onHide();
    dismiss("costPop");
}

void CastleInfoPane::showPositions()
{
    const auto sockets = castle_.sockets();
    for (int socket = 0; socket < socketCount; ++socket) {
        positions_[socket]->setVisible(sockets[socket] != closedSocket);
        // The category of a closed socket has no position frame, so its hidden icon just keeps the
        // frame it had.
        if (const plName frame = Category::of(sockets[socket]).positionFrame; !frame.empty())
            positions_[socket]->gotoAndStop(frame);
    }
}

void CastleInfoPane::showOwnership()
{
    const int id = castle_.id();
    const bool bought = profile().castlePurchased(id);
    const bool unlocked = profile().castleUnlocked(id);
    // Equipping takes both the purchase and the unlock. The confirmation mark depends on the
    // purchase and on being equipped, not on the unlock.
    equip_.setVisible(bought && unlocked);
    confirmation_->setVisible(bought && profile().castleEquiped(id));
    // A bought fortress passes no price and an unlocked one passes no lock, so one that is both
    // passes neither.
    showOffer({.bought = bought,
               .price = bought ? std::nullopt : std::optional(castle_.cost().amount),
               .lockedBy = unlocked ? std::nullopt : std::optional(castle_.unlock())});
}

void CastleInfoPane::interaction(const plInputBinding& binding, const plInputEvent&)
{
    // Only the purchase button reaches purchase(), through the short circuit. A refusal stops here
    // with the controls unchanged; a success falls through, so the new fortress goes straight on
    // to being equipped.
    if (binding.name() == "castlePurchase" && !purchase())
        return;
    // Announced only when the profile reports success.
    if (profile().equipCastle(castle_.id()))
        shout(msg::CastleEquiped, castle_.id());
    showOwnership();
}

bool CastleInfoPane::purchase()
{
    // The profile decides first. The sound and the message follow only a purchase that went
    // through, so listeners are told after the profile has taken it.
    if (!profile().purchaseCastle(castle_.id())) {
        refusePurchase("costPop", equipButton.y);
        return false;
    }
    playPurchaseSound();
    shout(msg::CastlePurchased, castle_.id());
    return true;
}
