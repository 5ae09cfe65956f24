#include "autoplay/Aim.h"

#include "core/Scene.h"
#include "game/player/BurdenDrake.h"
#include "game/player/commands/FiringCommand.h"

namespace autoplay {
namespace {

constexpr int leadRefinements = 3;
constexpr double screenMargin = 20;
/// Above this, a wide window shows no field.
constexpr double highestTap = 240;
/// What a projectile's own size adds to the width of a target.
constexpr double graze = 15;

/// Places on a target, from its left and from its top. The middle is hardest to miss, but a shot at the near upper
/// corner comes down further off, and one at the far side sooner, which may bring either within the weapon's window.
constexpr Point spots[] = {{0.5, 0.5}, {0.1, 0.2}, {0.9, 0.8}};

/// Where a place on the target will be, if it keeps going as it does and stops at its post.
Point ahead(const Sighting& target, Point spot, double seconds)
{
    const LevelElement& element = *target.element;
    double travel = (element.velX + (element.stationary ? 0 : LevelElement::levelSpeed())) * seconds;
    if (target.foe.post && element.x <= *target.foe.post)
        travel = std::min(travel, *target.foe.post - element.x);
    return {spot.x + travel, spot.y + element.velY * seconds};
}

std::optional<Aim> atSpot(const Sighting& target, Point spot, FiringCommand& command)
{
    const Arm& arm = command.armament().arm;
    const Point from{BurdenDrake::post.x + arm.launchZone.centre.x, BurdenDrake::post.y + arm.launchZone.centre.y};

    Aim aim{spot, 0};
    Launch launch;
    for (int round = 0; round < leadRefinements; ++round) {
        aim.point = ahead(target, spot, aim.flightSeconds);
        launch = command.weapon().launchFor(from, aim.point);
        aim.flightSeconds = std::hypot(aim.point.x - from.x, launch.gravity == 0 ? aim.point.y - from.y : 0) /
                            std::hypot(launch.velocity.x, launch.gravity == 0 ? launch.velocity.y : 0);
    }

    const double nearest = arm.clampsAim ? FiringCommand::MIN_CLICKRANGE : Scene::SCENE_WIDTH - screenMargin;
    const bool onScreen = aim.point.x > screenMargin && aim.point.x < nearest && aim.point.y > highestTap;
    const bool upwardOnly = command.armament().name == "Longbow_antiair";
    if (!onScreen || (upwardOnly && aim.point.y >= from.y) || (arm.testsRange && !command.weapon().reaches(launch)))
        return std::nullopt;
    return aim;
}

} // namespace

std::optional<Aim> Aim::at(const Sighting& target, FiringCommand& command)
{
    const PlacedShape body = target.element->collider().placed();
    const bool burstsOnTheGround = command.armament().arm.directHits != DirectHits::all;
    for (const Point spot : spots) {
        const Point place{std::lerp(body.left - graze, body.right + graze, spot.x),
                          burstsOnTheGround ? Scene::groundY : std::lerp(body.top, body.bottom, spot.y)};
        if (const auto aim = atSpot(target, place, command))
            return aim;
    }
    return std::nullopt;
}

} // namespace autoplay
