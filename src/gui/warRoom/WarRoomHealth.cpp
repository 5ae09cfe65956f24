/*
 * Shows a fortress at full health: the same figure twice, with the bar full, or empty for a health
 * of zero.
 */
#include "gui/warRoom/WarRoomHealth.h"

#include "core/data/CastleData.h"

PL_DEFINE_CLASS(WarRoomHealth);

namespace {
constexpr platform::Color black = 0x000000;
}

void WarRoomHealth::onCreate()
{
    buildPanel(black);
}

void WarRoomHealth::onSetCastle(int castleID)
{
    const int health = CastleData::find(castleID).health();
    showFigures(health, health);
    bar().jumpTo(health == 0 ? 0 : fullPercent);
}
