/*
 * Picks the most worthwhile shot among all squads and enemies, and makes one tap towards it. Shots
 * already fired are remembered until they land, and their expected harm is taken off the target's
 * health, so that fire moves on to other foes in the meantime.
 */
#include "autoplay/Gunner.h"

#include "game/player/BurdenDrake.h"
#include "game/player/Unit.h"
#include "game/player/commands/FiringCommand.h"
#include "platform/Clock.h"

namespace autoplay {
namespace {

/// Changing squads costs a tap, so a shot of the selected one is preferred by this factor.
constexpr double worthOfStaying = 2;
/// A pile holds everything up.
constexpr double worthOfAPile = 100;
/// A shot in the air is counted on for a little more than its chance, so that few foes are killed twice.
constexpr double trustInAShot = 1.2;

// The unit already selected goes first, even if it has no command to give. Otherwise the first
// that can be selected speaks for the squad.
Command* readyCommand(const Squad& squad)
{
    if (const Unit* current = squad.currentSelectedUnit())
        return current->currentCommand();
    const auto ready = std::ranges::find_if(squad.units(), &Unit::canSelect);
    return ready != squad.units().end() ? (*ready)->currentCommand() : nullptr;
}

bool carriesTroops(LevelElement& element)
{
    return element.link().get("timeline") != nullptr;
}

/// What is near is about to strike, or to get away.
double urgencyOf(const Foe& foe)
{
    return 1 + foe.x / BurdenDrake::post.x;
}

} // namespace

bool Gunner::act()
{
    std::erase_if(inTheAir_, [](const Shot& shot) { return shot.landsAtMs < platform::now(); });

    const std::vector<Sighting> enemies = field_.enemies();
    std::optional<Shot> best;
    for (const Station& station : field_.stations())
        if (const auto shot = bestShot(station, enemies); shot && (!best || shot->worth > best->worth))
            best = shot;
    if (!best)
        return false;

    // A shot from another squad takes two calls: this one only selects the squad, and the next
    // weighs everything again before it fires. Only a shot that is really fired is entered as in
    // the air.
    if (best->station->squad->selected())
        hand_.tapField(inTheAir_.emplace_back(*best).aimPoint);
    else
        hand_.selectSquad(best->station->socket);
    return true;
}

std::optional<Gunner::Shot> Gunner::bestShot(const Station& station, const std::vector<Sighting>& enemies) const
{
    Command* const command = station.squad->isAuto() ? nullptr : readyCommand(*station.squad);
    // Comes before the check for a firing command, so a collector needs none to be sent to the
    // pile.
    if (LevelElement* pile = Field::pile(); pile && command && station.weapon.collects())
        return Shot{.station = &station, .aimPoint = pile->position(), .worth = worthOfAPile};

    auto* const firing = command ? command->as<FiringCommand>() : nullptr;
    if (!firing)
        return std::nullopt;

    std::optional<Shot> best;
    for (const Sighting& target : enemies) {
        const Foe& foe = target.foe;
        const double healthLeft = foe.body.maxHealth - harmUnderway(*target.element);
        const double hits = station.weapon.hitsOn(foe);
        const double harm = foe.harmFrom(firing->armament().damage, firing->armament().pierce);
        // The share of the foe's health that the shot should take, capped by what is left. With 2
        // hits of 30 on a foe that has 40 of 40 left, the share is 1; with a menace of 1, halfway
        // to the fortress, that gives 1.5, or 3 if the squad is selected.
        const double worth = std::min(hits * harm, healthLeft * std::min(hits, 1.0)) / foe.body.maxHealth * foe.menace *
                             urgencyOf(foe) * (station.squad->selected() ? worthOfStaying : 1);
        // A foe that the shots in the air should already kill has a worth of zero or less and is
        // passed over here.
        if (worth <= (best ? best->worth : 0) || (patient_ && carriesTroops(*target.element)))
            continue;
        if (const auto aim = Aim::at(target, *firing)) {
            // The expected hits are raised by a fifth, but not beyond one by that alone: 0.5
            // counts as 0.6, 0.9 as 1, and 2 stays 2.
            best = Shot{&station,
                        target.element,
                        aim->point,
                        harm * std::min(hits * trustInAShot, std::max(hits, 1.0)),
                        platform::now() + aim->flightSeconds * 1000,
                        worth};
        }
    }
    return best;
}

double Gunner::harmUnderway(const LevelElement& target) const
{
    double harm = 0;
    for (const Shot& shot : inTheAir_)
        harm += shot.target == &target ? shot.harm : 0;
    return harm;
}

} // namespace autoplay
