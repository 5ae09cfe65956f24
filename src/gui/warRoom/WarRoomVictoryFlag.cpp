#include "gui/warRoom/WarRoomVictoryFlag.h"

#include "core/Scene.h"
#include "core/profile/Profile.h"
#include "lumaform/plSceneT.h"

#include <algorithm>

PL_DEFINE_CLASS(WarRoomVictoryFlag);

namespace {
constexpr platform::Point flagPlace{917, 501};
constexpr platform::Point buildingPlace{907, 505};
constexpr int unfurledFrame = 59;

/// The right edge of the panes' tab columns, slid out, on the interface.
constexpr double tabsRight = 1390;
constexpr double clearOfTabs = 16;
/// Where the drake's nose starts: its place less its art's offset.
constexpr double drakeNose = Scene::SCENE_WIDTH - 370 - 99;
constexpr double clearOfTheDrake = 8;
/// How much higher it stands at half its size, on the dunes further back.
constexpr double riseAtHalfSize = 90;
} // namespace

void WarRoomVictoryFlag::onCreate()
{
    listen();
    auto& flag = scene().createGpuAnimatedSpriteNode("playerFlag");
    flag.addAnimationUsingTexturesFromLibraryAtlas("flagBuilding_playerFlag", "unravel");
    flag.smooth().gotoAndStop("unravel", unfurledFrame).at(flagPlace.x, flagPlace.y).attach(layer::structure);
    flag_ = &flag;

    // Even levels end at a wooden building, so that is the one behind the player before an odd level.
    const bool beforeOddLevel = pl::toWhole(pl::toNumber(Profile::current()->currentLevelID())) % 2 != 0;
    auto& building = scene().createGpuAnimatedSpriteNode("actor");
    building.addAnimationUsingTexturesFromLibraryAtlas(beforeOddLevel ? "flagBuilding_wood" : "flagBuilding_stone",
                                                       "idle");
    building.play("idle").at(buildingPlace.x, buildingPlace.y).attach(layer::structure);
    building_ = &building;
    place();
}

void WarRoomVictoryFlag::place()
{
    const std::optional<platform::Rect> drawn = building_->image().drawnArea();
    const double left = Scene::toWidthFitX(tabsRight + clearOfTabs);
    const double right = drakeNose - clearOfTheDrake;
    double scale = 1;
    platform::Point corner = buildingPlace;
    if (drawn && (buildingPlace.x + drawn->x < left || buildingPlace.x + drawn->right() > right)) {
        scale = std::min(1.0, (right - left) / drawn->width);
        const double rise = riseAtHalfSize * 2 * (1 - scale);
        // Between the two, its foot on the ground, raised a little the smaller it stands.
        corner = {(left + right - drawn->width * scale) / 2 - drawn->x * scale,
                  buildingPlace.y + drawn->bottom() * (1 - scale) - rise};
    }
    building_->setScale(scale).at(corner.x, corner.y);
    flag_->setScale(scale).at(corner.x + (flagPlace.x - buildingPlace.x) * scale,
                              corner.y + (flagPlace.y - buildingPlace.y) * scale);
}
