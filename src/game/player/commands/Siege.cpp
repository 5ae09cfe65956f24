// The siege engines: slow to load, and worth the wait.
#include "game/player/Creature.h"
#include "game/player/commands/FiringCommand.h"
#include "game/player/projectiles/Arrows.h"
#include "game/player/projectiles/Bursting.h"
#include "game/player/projectiles/Rocks.h"

namespace {

/// Drops rocks through the fortress's floor onto whatever has got underneath. Where the tap is makes no difference.
class MurderHole : public FiringCommand {
    PL_CLASS(MurderHole, FiringCommand);

public:
    using FiringCommand::FiringCommand;

private:
    static constexpr double PIXEL_SPREAD_DIAMETER = 100;

    // The aim point is left unnamed because it is ignored. Each call draws a new x between the
    // sides of the fortress's collider and drops the rock from its top to the ground, shifted a
    // little sideways, so the rocks of one volley fall in different places.
    bool spawnProjectile(Point) override
    {
        const PlacedShape body = Creature::current()->collider().placed();
        const double x = rand(body.left, body.right);
        return fire({x, body.top}, {x + rand2(PIXEL_SPREAD_DIAMETER), Scene::groundY}) != nullptr;
    }
};

// The aim is not clamped, so a tap outside the window from 900 to 1625 is refused by the range
// test instead of being pulled inside. Only the speed differs between the ballistas.
constexpr Arm ballista(double speed)
{
    return {.ballistics = {.near = 1625, .far = 900, .vNormalize = speed},
            .launchZone = lowerDeck,
            .sound = "balista_launch",
            .takesShotsAlong = true};
}

// The far end is negative, beyond the x origin, so near alone sets how close a ball may land.
// Raising it from 500 to 750, as the self-firing cannon does, widens the window from 1250 to 1500
// on the fortress's side.
constexpr Arm cannon(double near)
{
    return {.ballistics = {.near = near, .far = -750, .vNormalize = 1800}, .sound = "explode", .clampsAim = true};
}

// The lobbing engines share their gravity and the way their speed grows. What tells them apart is
// the window and the two horizontal speeds.
constexpr CommandBallistics lob(double near, double far, double vxStart, double vxBonus)
{
    return {.near = near,
            .far = far,
            .vxStart = vxStart,
            .vxBonus = vxBonus,
            .vxFunction = Growth::abs,
            .gravityStart = 1000,
            .gravityBonus = 300};
}

// Near is the larger x, so the draw is subtracted from it, and abs() keeps the width positive.
// With a near end of 1000 and a far end of 100, the width is 900 and the draw at most 450, so the
// aim falls between 550 and 1000. The range is read from the weapon at each call, not from the
// table.
Point nearHalfOfTheWindow(const CommandWeapon& weapon)
{
    return {weapon.minRange() - plObject::rand(std::abs(weapon.minRange() - weapon.maxRange()) / 2), Scene::groundY};
}

// Aims at where the target is, without the lead that the spearmen's aiming of the same name has.
constexpr Aiming strongest = aim::at(aim::strongestOnFoot);
// The zone is drawn without a look at the enemies, so these engines drop their rocks whether or
// not anyone stands there.
constexpr Aiming blindly = aim::atZone(nearHalfOfTheWindow, 1000);
constexpr Aiming blindlyAndEarly = aim::atZone(nearHalfOfTheWindow, 3000);

constexpr auto NONE = Entity::NONE;
constexpr auto LIGHT = Entity::LIGHT;
constexpr auto MEDIUM = Entity::MEDIUM;
constexpr auto HEAVY = Entity::HEAVY;
// Shared by both cannon rows, so a change here keeps the two equal in damage.
constexpr Damage shattering{.physical = 40, .structural = 40};

// clang-format off
constexpr Arm thud     {.ballistics = lob(1100, 100, 400, 500), .sound = "trebuchet_launch", .clampsAim = true,   .directHits = DirectHits::fliers};
// Needs neither clamping nor a range test, because its rows aim through nearHalfOfTheWindow(),
// which draws from inside the weapon's own window. Its near end is 100 short of thud's.
constexpr Arm thudAI   {.ballistics = lob(1000, 100, 400, 500), .sound = "trebuchet_launch", .testsRange = false, .directHits = DirectHits::none};
constexpr Arm barrel   {.ballistics = lob(1000, 100, 200, 500), .sound = "trebuchet_launch", .clampsAim = true,   .directHits = DirectHits::none};
constexpr Arm bounce   {.ballistics = lob(1100, 300, 400, 700), .sound = "catapult_launch",  .clampsAim = true};
// Flies exactly like bounce. As with thudAI, the aim already comes from inside the window.
constexpr Arm bounceAI {.ballistics = lob(1100, 300, 400, 700), .sound = "trebuchet_launch", .testsRange = false};
// The speeds and gravity are those of the archers' spread, in a window that ends nearer to x 0:
// from 100 to 1000.
constexpr Arm grape    {.ballistics = {.near = 1000, .far = 100, .vxStart = 300, .gravityStart = 1000, .gravityBonus = 500},
                        .sound = "catapult_launch", .clampsAim = true};
// Nine further shots make ten rocks to a volley. Clamping would change nothing, since MurderHole
// ignores the aim.
constexpr Arm hatch    {.ballistics = {.near = 2000, .vxStart = 200, .vNormalize = 200, .gravityStart = 100}, .furtherShots = 9};

// A row with an aiming takes half as long again as its tapped counterpart: 10500 and 9000 for
// Siege_ballista_ai against 7000 and 6000. The heavy bouncing rocks give up damage for pierce, 24
// at MEDIUM against 27 at LIGHT.
constexpr Armament engines[] = {
//   name                       arm            switch  reload  projectile                  damage              pierce  aiming
    {"Siege_ballista",          ballista(1800),  7000,  6000, Spear_standard,             {.physical = 72},   MEDIUM},
    {"Siege_ballista_rage",     ballista(2000),  7000,  6000, Spear_rage,                 {.rage = 72},       MEDIUM},
    {"Siege_ballista_cinder",   ballista(2000),  7000,  6000, Spear_standard,             {.cinder = 72},     MEDIUM},
    {"Siege_ballista_ai",       ballista(1800), 10500,  9000, Spear_standard,             {.physical = 72},   MEDIUM, strongest},
    {"Siege_cannon",            cannon(500),     8000,  7000, Cannonball_standard::Class, shattering,         MEDIUM},
    {"Siege_cannon_ai",         cannon(750),    12000, 10500, Cannonball_standard::Class, shattering,         MEDIUM, strongest},
    {"Siege_thud",              thud,            7000,  6000, Rock_thud::Class,           {.structural = 60}, MEDIUM},
    {"Siege_thud_cinder",       thud,            7000,  6000, Rock_thud::Class,           {.cinder = 60},     MEDIUM},
    {"Siege_thud_heavy",        thud,            7000,  6000, Rock_thud::Class,           {.structural = 60}, HEAVY},
    {"Siege_ai2",               thudAI,         10500,  9000, Rock_thud::Class,           {.structural = 60}, MEDIUM, blindlyAndEarly},
    {"Siege_ai2_cinder",        thudAI,         10500,  9000, Rock_thud::Class,           {.cinder = 60},     MEDIUM, blindlyAndEarly.atOnce()},
    {"Siege_barrel",            barrel,          9000,  7000, Rock_barrel::Class,         {.structural = 40}, MEDIUM},
    {"Siege_barrel_cinder",     barrel,          9000,  7000, Rock_barrel::Class,         {.cinder = 40},     MEDIUM},
    {"Siege_barrel_rage",       barrel,          9000,  7000, Rock_barrel::Class,         {.rage = 40},       MEDIUM},
    {"Siege_bounce",            bounce,          7000,  6000, Rock_bounce,                {.physical = 27},   LIGHT},
    {"Siege_bounce_heavy",      bounce,          7000,  6000, Rock_bounce,                {.physical = 24},   MEDIUM},
    {"Siege_bounce_rage",       bounce,          7000,  6000, Rock_bounce_rage,           {.rage = 28},       LIGHT},
    {"Siege_bounce_heavy_rage", bounce,          7000,  6000, Rock_bounce_rage,           {.rage = 24},       MEDIUM},
    {"Siege_ai",                bounceAI,       10500,  9000, Rock_bounce,                {.physical = 27},   LIGHT,  blindly},
};

constexpr Armament grapes[] = {
    {"Siege_grape",             grape,           6000,  5000, Rock_grape,                 {.physical = 24},   LIGHT},
    {"Siege_grape_cinder",      grape,           6000,  5000, Rock_grape,                 {.cinder = 24},     LIGHT},
    {"Siege_grape_rage",        grape,           6000,  5000, Rock_grape_rage,            {.rage = 24},       LIGHT},
};

// The damage is for one rock, so a full volley of ten that all hit deals 160. The second row
// splits the same 16 evenly between two kinds.
constexpr Armament murderHoles[] = {
    {"Siege_murderhole",          hatch,        12000,  8000, Rock_grape, {.physical = 16},                   NONE},
    {"Siege_murderhole_physical", hatch,        12000,  8000, Rock_grape, {.physical = 8, .structural = 8},   NONE},
};
// clang-format on

const plVariants<FiringCommand> engineClasses{engines};
// SpreadCommand turns each grape row into four rocks at a time, each with the row's damage.
const plVariants<SpreadCommand> grapeClasses{grapes};
const plVariants<MurderHole> murderHoleClasses{murderHoles};

} // namespace
