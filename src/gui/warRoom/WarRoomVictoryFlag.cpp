#include "gui/warRoom/WarRoomVictoryFlag.h"

#include "core/Scene.h"
#include "core/profile/Profile.h"
#include "lumaform/plSceneT.h"

PL_DEFINE_CLASS(WarRoomVictoryFlag);

namespace {
constexpr platform::Point flagPlace{917, 501};
constexpr platform::Point buildingPlace{907, 505};
constexpr int unfurledFrame = 59;
} // namespace

void WarRoomVictoryFlag::onCreate()
{
    auto& flag = scene().createGpuAnimatedSpriteNode("playerFlag");
    flag.addAnimationUsingTexturesFromLibraryAtlas("flagBuilding_playerFlag", "unravel");
    flag.smooth().gotoAndStop("unravel", unfurledFrame).at(flagPlace.x, flagPlace.y).attach(layer::structure);

    // Even levels end at a wooden building, so that is the one behind the player before an odd level.
    const bool beforeOddLevel = pl::toWhole(pl::toNumber(Profile::current()->currentLevelID())) % 2 != 0;
    auto& building = scene().createGpuAnimatedSpriteNode("actor");
    building.addAnimationUsingTexturesFromLibraryAtlas(beforeOddLevel ? "flagBuilding_wood" : "flagBuilding_stone",
                                                       "idle");
    building.play("idle").at(buildingPlace.x, buildingPlace.y).attach(layer::structure);
}
