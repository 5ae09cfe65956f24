// The spearmen, who throw hard and straight at whatever has come close.
#include "game/player/commands/FiringCommand.h"
#include "game/player/projectiles/Arrows.h"

namespace {

// The window is 650 wide and close to the fortress, from 1350 to 2000. The aim is not clamped, so
// a tap farther out is refused by the range test and not shortened to fit. Only the speed is left
// to the rows.
constexpr Arm thrownAt(double speed)
{
    return {.ballistics = {.near = 2000, .far = 1350, .vNormalize = speed},
            .launchZone = lowerDeck,
            .sound = "Crossbow",
            .takesShotsAlong = true};
}

// Shorter than the archers' lead of 1000. All three aimings below share it, so changing it shifts
// the aim of every spearman who throws by himself.
constexpr double AIM_LEAD_TIME = 700;
// This is a constant, so the atOnce() in the cinder row yields a changed value for that row alone
// and leaves the other rows that use it as they were.
constexpr Aiming strongest = aim::ahead(aim::strongestOnFoot, AIM_LEAD_TIME);
constexpr Aiming biggest = aim::ahead(aim::biggestOnFoot, AIM_LEAD_TIME);
constexpr Aiming closest = aim::ahead(aim::closestOnFoot, AIM_LEAD_TIME);

constexpr auto LIGHT = Entity::LIGHT;
// Two rows use this, Spearman_heavy and Spearman_heavy_structural. The rest pierce at LIGHT.
constexpr auto MEDIUM = Entity::MEDIUM;
// Adds up to 30, the same as the rows with a single kind of damage at the same reload.
constexpr Damage balanced{.physical = 15, .structural = 15};

// clang-format off
constexpr Armament spearmen[] = {
//   name                           arm          switch reload  spear           damage              pierce  aiming
    {"Spearman_medium",             thrownAt(600), 5000, 3000, Spear_standard, {.physical = 30},   LIGHT},
    {"Spearman_heavy",              thrownAt(600), 5000, 3000, Spear_standard, {.physical = 30},   MEDIUM},
    {"Spearman_heavy_rage",         thrownAt(600), 5000, 3000, Spear_rage,     {.rage = 30},       LIGHT},
    {"Spearman_heavy_structural",   thrownAt(600), 5000, 3000, Spear_standard, balanced,           MEDIUM},
    {"Spearman_hammertip",          thrownAt(500), 5000, 3000, Spear_standard, {.structural = 30}, LIGHT},
    {"Spearman_hammertip_physical", thrownAt(500), 5000, 3000, Spear_standard, balanced,           LIGHT},
    {"Spearman_quick",              thrownAt(700), 2000, 1500, Spear_standard, {.physical = 15},   LIGHT},
    {"Spearman_ai",                 thrownAt(600), 7500, 4500, Spear_standard, {.physical = 30},   LIGHT,  strongest},
    {"Spearman_ai_rage",            thrownAt(600), 7500, 4500, Spear_rage,     {.rage = 30},       LIGHT,  strongest},
    {"Spearman_ai_balanced",        thrownAt(600), 7500, 4500, Spear_standard, balanced,           LIGHT,  strongest},
    {"Spearman_ai_cinder",          thrownAt(600), 7500, 4500, Spear_standard, {.cinder = 30},     LIGHT,  strongest.atOnce()},
    {"Spearman_ai_hammertip",       thrownAt(600), 7500, 4500, Spear_standard, {.structural = 30}, LIGHT,  biggest},
    {"Spearman_ai2",                thrownAt(600), 7500, 4500, Spear_standard, {.physical = 30},   LIGHT,  closest},
};
// clang-format on

const plVariants<FiringCommand> spearmanClasses{spearmen};

} // namespace
