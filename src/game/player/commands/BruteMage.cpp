// The mages, whose missiles go wherever they are sent, and who can call them down from the sky.
#include "core/Scene.h"
#include "game/player/commands/FiringCommand.h"
#include "game/player/projectiles/Defences.h"
#include "game/player/projectiles/MagicMissiles.h"

#include <algorithm>

namespace {

/// Just above the top of the design space.
constexpr double skyY = -10;

/// Five missiles at once, each straying further from the aim point than the last.
class RageBurst : public FiringCommand {
    PL_CLASS(RageBurst, FiringCommand);

public:
    using FiringCommand::FiringCommand;

private:
    static constexpr int missiles = 5;
    static constexpr double strayStep = 100;

    bool spawnProjectile(Point aimPoint) override
    {
        for (int i = 0; i < missiles; ++i) {
            const Point from = arm().launchZone.pick();
            fireAnywhere(from, {aimPoint.x + i * rand2(strayStep), aimPoint.y + i * rand2(strayStep)});
        }
        return true;
    }
};

/// Missiles that slant down from the sky onto the ground about the aim point.
class Rain : public FiringCommand {
    PL_CLASS(Rain, FiringCommand);

public:
    using FiringCommand::FiringCommand;

private:
    static constexpr double PIXEL_AREA_DIAMETER = 400;
    static constexpr double slant = Scene::SCENE_WIDTH / 4;

    bool spawnProjectile(Point aimPoint) override
    {
        const double x = aimPoint.x + rand2(PIXEL_AREA_DIAMETER);
        // One that started beyond the right edge would be lost at once.
        return fire({std::min(x + slant, Scene::SCENE_WIDTH), skyY}, {x, Scene::groundY}) != nullptr;
    }
};

/// Waves of missiles of all sizes that fall anywhere on the field. The bigger, the more they hurt.
class RageRain : public FiringCommand {
    PL_CLASS(RageRain, FiringCommand);

public:
    using FiringCommand::FiringCommand;

private:
    static constexpr int missilesInAWave = 2;
    static constexpr double drift = 50;
    static constexpr double waveIntervalMs = 200;

    double delayOfFurtherShot(int n) const override { return rand(n * waveIntervalMs); }

    bool spawnProjectile(Point) override
    {
        for (int i = 0; i < missilesInAWave; ++i) {
            const double scale = rand(1, 2);
            const double x = rand(Scene::SCENE_WIDTH);
            ProjectileElement& missile = fireAnywhere({x + rand2(drift), skyY}, {x, Scene::groundY});
            missile.scene().get("actor")->setScale(scale);
            missile.entity().rage *= scale;
        }
        return true;
    }
};

/// Raises a dome over the fortress. Its carrier has only a step to go, so the dome opens at once.
class Ward : public DefensiveCommand {
    PL_CLASS(Ward, DefensiveCommand);

public:
    using DefensiveCommand::DefensiveCommand;

    static void listAtlases(plAtlasList& atlases, const Armament& armament)
    {
        Super::listAtlases(atlases, armament);
        DefensiveRainbow::listAtlases(atlases);
    }

private:
    bool spawnProjectile(Point) override
    {
        const Point from = arm().launchZone.pick();
        return sendCarrier(from, {from.x - 1, from.y});
    }

    plType<ProjectileElement> shieldType() const override { return DefensiveRainbow::Class; }
};

constexpr plName chant = "magic_launch";

constexpr Arm missileWithin(double near, double far)
{
    return {.ballistics = {.near = near,
                           .far = far,
                           .vxStart = 800,
                           .vxBonus = 500,
                           .vxFunction = Growth::abs,
                           .vMaxSpeed = 1700,
                           .gravityStart = 10,
                           .gravityBonus = 10},
            .launchZone = {{150, -450}, {200, 200}},
            .sound = chant,
            .testsRange = false};
}

constexpr Aiming unbidden = aim::atZone([](const CommandWeapon&) { return Point{}; }).atOnce();
constexpr auto NONE = Entity::NONE;
constexpr auto HEAVY = Entity::HEAVY;

// clang-format off
constexpr Arm missile      = missileWithin(2000, 0);
constexpr Arm shortMissile = missileWithin(1400, 600);
constexpr Arm burst    {.ballistics = {.near = 2000, .vNormalize = 2000, .gravityStart = 10, .gravityBonus = 10}, .sound = chant};
constexpr Arm rain     {.ballistics = {.near = 2000, .vxStart = 200},                     .sound = chant, .furtherShots = 9};
constexpr Arm downpour {.ballistics = {.near = 2000, .vxStart = 200, .vNormalize = 1250}, .sound = chant, .furtherShots = 9};
constexpr Arm ward     {.ballistics = {.near = 2000, .vxStart = 1, .vxBonus = 1, .vxFunction = Growth::abs, .vNormalize = 1,
                                       .gravityStart = 10, .gravityBonus = 10},
                        .launchZone = {.centre = {253, -253}}, .sound = chant, .testsRange = false};

constexpr Armament casters[] = {
//   name                      arm          switch  reload  missile                damage            pierce aiming
    {"BruteMage_standard",     missile,       8000,  7000, MagicMissile_standard, {.physical = 40}, HEAVY},
    {"BruteMage_cinder",       shortMissile, 12000,  8000, MagicMissile_cinder,   {.cinder = 40},   NONE},
    {"BruteMage_standard_ai",  missile,      12000, 10500, MagicMissile_standard, {.physical = 40}, HEAVY, aim::at(aim::strongest)},
};

constexpr Armament bursts[] = {
    {"BruteMage_rage",         burst,         8000,  7000, MagicMissile_rage,     {.rage = 8},      HEAVY},
};

constexpr Armament rains[] = {
    {"BruteMage_rain",         rain,         12000,  8000, MagicMissile_standard, {.physical = 15}, HEAVY},
    {"BruteMage_cinderRain",   rain,         12000,  8000, MagicMissile_rage,     {.cinder = 10},   HEAVY},
};

constexpr Armament rageRains[] = {
    {"BruteMage_rageRain",     downpour,     12000,  8000, MagicMissile_rage,     {.rage = 8},      HEAVY},
};

constexpr Armament wards[] = {
    {"BruteMage_defensive",    ward,         12000, 10000, MagicMissile_defensive::Class},
    {"BruteMage_defensive_ai", ward,         18000, 15000, MagicMissile_defensive::Class, {},       NONE,  unbidden},
};
// clang-format on

const plVariants<FiringCommand> casterClasses{casters};
const plVariants<RageBurst> burstClasses{bursts};
const plVariants<Rain> rainClasses{rains};
const plVariants<RageRain> rageRainClasses{rageRains};
const plVariants<Ward> wardClasses{wards};

} // namespace
