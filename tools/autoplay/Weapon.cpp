/*
 * Estimates how fast one unit of a squad kills a given foe. The constructor picks a row of hit
 * shares by the command's link, divides the shown damage among the projectiles and adds a pause to
 * the reload. killRate combines these with the foe's health and its way through the range.
 */
#include "autoplay/Weapon.h"

namespace autoplay {
namespace {

/// What passes between the end of a reload and the next shot.
constexpr double automaticPauseSeconds = 0.85;
constexpr double manualPauseSeconds = 0.4;

// The first row that fits counts. A squad without one is never bought.
// clang-format off
constexpr Weapon::Knack knacks[] = {
//   link               projectiles  small large flying
    {"Longbow_antiair",       1,     0,    0,    0.8},
    {"Longbow_ai_antiair",    1,     0,    0,    0.3},
    {"Longbow_ai",            1,     0.4,  0.8,  0.1},
    {"Longbow_spread",        4,     0.2,  0.4,  0.1},
    {"Longbow_rapid_ai",      3,     0.1,  0.6,  0.1},
    {"Longbow_rapid",         3,     0.5,  0.9,  0.3},
    {"Longbow_straight_ai",   1,     0.4,  0.8,  0.1},
    {"Longbow",               1,     0.7,  0.95, 0.4},
    {"Spearman",              1,     0.8,  0.95, 0},
    {"Siege_murderhole",     10,     0.3,  0.5,  0},
    {"Siege_ai",              1,     0.15, 0.3,  0},
    {"Siege_cannon",          1,     0.4,  0.7,  0},
    {"Siege_grape",           4,     0.3,  0.45, 0},
    {"Siege",                 1,     0.8,  0.95, 0},
    {"BruteMage_standard_ai", 1,     0.4,  0.8,  0.3},
    {"BruteMage_rageRain",   20,     0.04, 0.08, 0.04},
    {"BruteMage_rage",        5,     0.3,  0.55, 0.3},
    {"BruteMage_rain",       10,     0.15, 0.3,  0},
    {"BruteMage_cinderRain", 10,     0.15, 0.3,  0},
    {"BruteMage",             1,     0.8,  0.95, 0.8},
};
// clang-format on

Weapon::Knack knackFor(std::string_view link)
{
    // Longer prefixes must stand before shorter ones: "Longbow" placed above "Longbow_rapid" would
    // take its links. Without a row, the default Knack has hit shares of 0, so every kill rate is
    // 0.
    const auto row =
        std::ranges::find_if(knacks, [&](const auto& knack) { return link.starts_with(knack.linkPrefix); });
    return row != std::end(knacks) ? *row : Weapon::Knack();
}

Damage damageShown(std::string_view icon, double amount)
{
    // An icon that names several types gives the full amount to each of them.
    const auto ofType = [&](std::string_view type) { return icon.find(type) != icon.npos ? amount : 0; };
    return {.physical = ofType("physical"),
            .structural = ofType("structure"),
            .rage = ofType("rage"),
            .cinder = ofType("cinder")};
}

} // namespace

// knack_ must stay declared before damage_, which divides by its projectiles: 40 damage from a
// "Longbow_spread" is 10 for each of 4.
Weapon::Weapon(const SquadData& squad)
    : knack_(knackFor(squad.command().link())),
      damage_(damageShown(squad.command().damageTypeIcon(), squad.damage().value / knack_.projectiles)),
      pierce_(squad.command().armorPierce()), range_(squad.range()),
      cycleSeconds_(squad.reload().value + (squad.passive() ? automaticPauseSeconds : manualPauseSeconds)),
      commandPoints_(squad.unitCP()), passive_(squad.passive()),
      collects_(squad.command().link().starts_with("Collector"))
{
}

// Flying is tested first, so a large flying foe uses the flying share.
double Weapon::hitsOn(const Foe& foe) const
{
    return knack_.projectiles * (foe.flies ? knack_.flying : foe.large ? knack_.large : knack_.small);
}

KillRate Weapon::killRate(const Foe& foe) const
{
    const double harm = foe.harmFrom(damage_, pierce_);
    if (harm <= 0)
        return {};
    // A volley counts as one kill at most. With 1.6 hits expected and 100 health at 30 harm, 4
    // hits are needed, giving 0.4 kills a volley, or 0.2 a second over a 2 second cycle.
    const double withinReach = std::min(1.0, hitsOn(foe) / std::ceil(foe.body.maxHealth / harm)) / cycleSeconds_;

    // Foes advance towards greater x, so range_.far is the smaller bound. From x 0 with 800 to go
    // and a range of 400 to 1000, 400 of the 800 are within reach, which halves the rate. The
    // floor of 1 avoids dividing by zero for a foe that has arrived.
    const double end = foe.x + foe.wayLeft();
    const double wayWithinReach = std::max(0.0, std::min(end, range_.near) - std::max(foe.x, range_.far));
    return {.onTheWay = withinReach * wayWithinReach / std::max(1.0, foe.wayLeft()),
            .atItsPost = range_.far <= end && end <= range_.near ? withinReach : 0};
}

} // namespace autoplay
