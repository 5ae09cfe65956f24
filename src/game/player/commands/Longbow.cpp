// The archers, who shoot from the top of the fortress.
#include "game/player/commands/FiringCommand.h"
#include "game/player/projectiles/Arrows.h"
#include "game/player/projectiles/Defences.h"

namespace {

/// Shoots only upward, and at any tap once its unit is the current one, whichever squad is selected by then.
class AntiAir : public FiringCommand {
    // Anything that names launch zones must keep them flat for this class, because the start
    // point's height is the line between an accepted and a refused tap.
    PL_CLASS(AntiAir, FiringCommand);

public:
    using FiringCommand::FiringCommand;

private:
    // This is the base test without squadSelected(). The other three conditions stay, so a tap is
    // still ignored while the weapon loads and once the command has ended.
    bool takesTap() const override { return unitSelected() && ready() && !commandEnded(); }

    // Smaller y is higher on the screen. The start is drawn first because the tap is judged
    // against it: from a start at y 500, a tap at 499 goes on to fire() and one at 500 is refused.
    // The raw tap is judged, not the clamped one, and a null from fire() also counts as a refusal.
    bool spawnProjectile(Point aimPoint) override
    {
        const Point from = arm().launchZone.pick();
        return aimPoint.y < from.y && fire(from, clamped(aimPoint));
    }
};

/// Clears enemy projectiles from the sky with a burst where its arrow is aimed.
class Flak : public DefensiveCommand {
    PL_CLASS(Flak, DefensiveCommand);

public:
    using DefensiveCommand::DefensiveCommand;

    // Being static, this hides the base's version instead of overriding it, so it has to call that
    // one itself. The shield's atlases are added because the row names only the arrow that carries
    // it.
    static void listAtlases(plAtlasList& atlases, const Armament& armament)
    {
        DefensiveExplosion::listAtlases(atlases);
        Super::listAtlases(atlases, armament);
    }

private:
    // The shield opens where the carrier arrives, so clamping the aim also bounds where a shield
    // can stand.
    bool spawnProjectile(Point aimPoint) override { return sendCarrier(arm().launchZone.pick(), clamped(aimPoint)); }
    plType<ProjectileElement> shieldType() const override { return DefensiveExplosion::Class; }
};

// The two draws are independent, so the point falls in a box 240 wide and 460 high. The weapon is
// not consulted, so a range bonus does not move the box.
Point skyAhead(const CommandWeapon&)
{
    return {plObject::rand(1100, 1340), plObject::rand(556, 1016)};
}

constexpr double AIM_LEAD_TIME = 1000;

// Gives the rows below one shared lead time, so that they name only whom to aim at.
constexpr Aiming ahead(Aiming::Query query)
{
    return aim::ahead(query, AIM_LEAD_TIME);
}

using namespace aim;
constexpr auto NONE = Entity::NONE;
constexpr auto LIGHT = Entity::LIGHT;

// clang-format off
constexpr CommandBallistics lobbed  {.near = 1300, .far = 200, .vxStart = 400, .gravityStart = 600,  .gravityBonus = 600};
// Both ends of the window are x positions, and x falls with distance from the fortress, which is
// why near is the larger number. This window is 1100 wide.
constexpr CommandBallistics high    {.near = 1300, .far = 200, .vxStart = 300, .gravityStart = 1000, .gravityBonus = 500};
constexpr CommandBallistics flat    {.near = 1625, .far = 900, .vxStart = 650, .gravityBonus = 600};
// No window is set here or in the next one, so an arm that uses either has to turn testsRange off,
// as antiAir and flak do.
constexpr CommandBallistics skyward {.vxStart = 650, .gravityBonus = 600};
constexpr CommandBallistics swift   {.vxStart = 800, .gravityBonus = 600};
// The same as lobbed in window, starting speed and gravity. Only the horizontal bonus is added.
constexpr CommandBallistics hurried {.near = 1300, .far = 200, .vxStart = 400, .vxBonus = 500, .vxFunction = Growth::abs,
                                     .gravityStart = 600, .gravityBonus = 600};

constexpr Arm arc        {.ballistics = lobbed,  .sound = "Bow_TYpes", .clampsAim = true};
constexpr Arm straight   {.ballistics = flat,    .sound = "Crossbow",  .clampsAim = true};
constexpr Arm straightAI {.ballistics = flat,    .sound = "Bow_TYpes", .clampsAim = true};
// Two further shots follow the first, so a volley is three arrows, each with the row's full
// damage: 30 for a row of 10 if all of them hit.
constexpr Arm rapid      {.ballistics = hurried, .sound = "Bow_TYpes", .clampsAim = true, .furtherShots = 2};
constexpr Arm spread     {.ballistics = high,    .sound = "Bow_TYpes", .clampsAim = true};
// Flies like spread but leaves the aim as it was chosen, without clamping.
constexpr Arm spreadAI   {.ballistics = high,    .sound = "Bow_TYpes"};
constexpr Arm flak       {.ballistics = swift,   .sound = "Bow_TYpes", .clampsAim = true, .testsRange = false};
// The zone spans the deck's width but has no height, so each arrow starts at the y of the deck's
// centre and AntiAir's test for an upward shot has the same threshold every time.
constexpr Arm antiAir    {.ballistics = skyward, .launchZone = {upperDeck.centre, {upperDeck.size.x, 0}},
                          .sound = "Bow_TYpes", .clampsAim = true, .testsRange = false};

constexpr Armament bows[] = {
//   name                        arm        switch reload  arrow           damage                        pierce aiming
    {"Longbow_arc",              arc,         3000, 2000, Arrow_standard, {.physical = 10},             NONE},
    {"Longbow_arc_cinder",       arc,         3000, 2000, Arrow_standard, {.physical = 5, .cinder = 5}, NONE},
    {"Longbow_arc_rage",         arc,         3000, 2000, Arrow_rage,     {.rage = 10},                 NONE},
    {"Longbow_heavy",            arc,         5000, 3000, Arrow_standard, {.physical = 16},             LIGHT},
    {"Longbow_heavy_structural", arc,         5000, 3000, Arrow_standard, {.structural = 16},           LIGHT},
    {"Longbow_straight",         straight,    5000, 3000, Arrow_standard, {.physical = 20},             LIGHT},
    {"Longbow_straight_cinder",  straight,    5000, 3000, Arrow_rage,     {.cinder = 20},               LIGHT},
    {"Longbow_straight_rage",    straight,    5000, 3000, Arrow_rage,     {.rage = 20},                 LIGHT},
    {"Longbow_rapid",            rapid,       7000, 5000, Arrow_standard, {.physical = 10},             NONE},
    {"Longbow_rapid_rage",       rapid,       6000, 4000, Arrow_rage,     {.rage = 10},                 NONE},
    {"Longbow_ai",               arc,         4500, 3000, Arrow_standard, {.physical = 10},             NONE,  ahead(farthest)},
    {"Longbow_ai2",              arc,         4500, 3000, Arrow_standard, {.physical = 10},             NONE,  ahead(weakest)},
    {"Longbow_ai2_cinder",       arc,         4500, 3000, Arrow_standard, {.cinder = 10},               NONE,  ahead(weakest).atOnce()},
    {"Longbow_ai2_rage",         arc,         4500, 3000, Arrow_rage,     {.rage = 10},                 NONE,  ahead(weakest)},
    {"Longbow_ai_antiair",       arc,         7500, 4500, Arrow_standard, {.physical = 10},             NONE,  ahead(closestFlier)},
    {"Longbow_straight_ai",      straightAI,  7500, 4500, Arrow_standard, {.physical = 20},             LIGHT, at(strongest)},
    {"Longbow_rapid_ai",         rapid,      10500, 7500, Arrow_standard, {.physical = 10},             NONE,  at(biggest)},
};

// Damage counts for each projectile, not for the whole spread of four.
constexpr Armament spreads[] = {
    {"Longbow_spread",           spread,      7000, 5000, Arrow_standard, {.physical = 10},             NONE},
    {"Longbow_spread_ai",        spreadAI,   10500, 7500, Arrow_standard, {.physical = 10},             NONE,  at(weakest)},
};

constexpr Armament antiAirs[] = {
    {"Longbow_antiair",          antiAir,     5000, 3000, Arrow_standard, {.physical = 16},             LIGHT},
};

// The carrier does no damage of its own. The second row writes out an empty damage and a pierce
// only because the columns are positional and its aiming comes last.
constexpr Armament flaks[] = {
    {"Longbow_defensive",        flak,        3000, 2000, Arrow_defensive::Class},
    {"Longbow_defensive_ai",     arc,         4500, 3000, Arrow_defensive::Class, {},                   NONE,  atZone(skyAhead)},
};
// clang-format on

const plVariants<FiringCommand> bowClasses{bows};
// Everything here sits in an unnamed namespace, so constructing these objects is the only way the
// rows reach the rest of the game. The class chosen for a table decides the shape of its shots.
const plVariants<SpreadCommand> spreadClasses{spreads};
const plVariants<AntiAir> antiAirClasses{antiAirs};
const plVariants<Flak> flakClasses{flaks};

} // namespace
