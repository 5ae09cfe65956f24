/*
 * Builds a plate pinned to the screen's right edge and fills in the player's loot and badges from
 * the profile. Loot and purchase messages later reread the loot, while the badges change only
 * through setBadgesDisplay.
 */
#include "gui/warRoom/WarRoomLoot.h"

#include "game/utils/NumberUtils.h"

PL_DEFINE_CLASS(WarRoomLoot);

namespace {

// From the screen's top right corner.
constexpr Widget::Point plateCorner{-488, -54};
// Negative x counts leftwards from the pinned right edge, so this icon starts 442 units inside it.
constexpr Widget::Point lootIcon{-442, 6};
constexpr Widget::Rect lootBox{-343, 22, 360, 70};
constexpr Widget::Point badgesIcon{-423, 92};
constexpr Widget::Rect badgesBox{-348, 87, 360, 70};

constexpr double figureAlpha = 0.9;

} // namespace

void WarRoomLoot::setLootDisplay(int loot)
{
    loot_->setText(NumberUtils::formatNumber(loot));
}

void WarRoomLoot::setBadgesDisplay(int badges)
{
    badges_->setText(NumberUtils::formatNumber(badges));
}

void WarRoomLoot::onCreate()
{
    listen();
    pin(root().art->attach(layer::gui_farback), Side::right);
    auto& plate = piece("pannel_loot", plateCorner, "HUDTop");
    // The plate is mirrored about its far edge, so that it still spreads rightwards from
    // plateCorner.
    plate.setPivotX(plate.width()).setScaleX(-1);
    rail(Edge::top, plateCorner.x, -plateCorner.x, plateCorner.y, plateCorner.y).attach(*root().art);
    piece("currency_loot", lootIcon, "symbols");
    piece("badges_small", badgesIcon, "symbols");
    loot_ = &label("", lootBox, Lettering(60, ink::light).left().top()).setAlpha(figureAlpha);
    badges_ = &label("", badgesBox, Lettering(50, ink::light).left().top()).setAlpha(figureAlpha);

    setLootDisplay(profile().getLoot());
    setBadgesDisplay(profile().getBadges());
}
