/*
 * Plays one battle from the arrival at its screen until the current creature is gone. Commander,
 * Warden and Gunner share one Field and one Hand, and each turn goes to the first of them that
 * finds something to do, or else to a rest. A battle that outlasts the limit ends in an exception
 * that tells what was left on the field.
 */
#include "autoplay/Fight.h"

#include "autoplay/Commander.h"
#include "autoplay/Gunner.h"
#include "autoplay/Warden.h"
#include "core/flow/ScreenId.h"
#include "game/player/Creature.h"
#include "platform/Clock.h"

#include <fmt/format.h>

namespace autoplay {
namespace {

constexpr double longestBattleMs = 15 * 60'000;

/// What the steps of the first battle ask for, as far as firing will not do it.
constexpr struct {
    std::string_view step;
    std::optional<int> socket;
    int slot = 0;
} lessons[] = {
    {.step = "selectAutoSpear", .socket = 1}, {.step = "activateAutoSpearUnit"}, {.step = "deactivateAutoSpear"},
    {.step = "selectArcher", .socket = 0},    {.step = "activateArcher"},        {.step = "secondArcher", .slot = 1},
};

bool learn(Hand& hand, std::string_view step)
{
    for (const auto& lesson : lessons) {
        if (lesson.step == step) {
            // Tests whether a socket is given, not its number, so socket 0 still selects a squad.
            // Steps without one toggle a unit of the selected squad: slot 0 for "activateArcher",
            // slot 1 for "secondArcher".
            lesson.socket ? hand.selectSquad(*lesson.socket) : hand.toggleUnit(lesson.slot);
            return true;
        }
    }
    return false;
}

[[noreturn]] void reportStall(Field& field, const Guide& guide)
{
    std::vector<std::string> left;
    for (const auto& [element, foe] : field.enemies())
        left.push_back(fmt::format("{} at {:.0f}", element->className(), foe.x));
    throw std::runtime_error(fmt::format("the battle has stalled: tutorial step '{}', {} holding the fortress, [{}]",
                                         guide.step(), Creature::current()->stopsRequested(), fmt::join(left, ", ")));
}

} // namespace

void fight(Hand& hand, const Guide& guide, Tactics tactics, bool everySquadWorks)
{
    Guide::arriveAt(screenId::Play, hand);

    Field field;
    Commander commander(hand, field, everySquadWorks);
    Gunner gunner(hand, field, tactics == Tactics::patient);
    Warden warden(hand, field);
    const auto act = [&] {
        // When the pause has neither a card to read nor a known lesson, the turn falls through to
        // the others, as a step may be waiting for a shot.
        if (plGlobalsT::isTrue(key::popPause) && (Guide::readOn(hand) || learn(hand, guide.step())))
            return true;
        // While the tutorial has a squad target, only the gunner may act, so that no other tap
        // changes the squads or units.
        const bool inCharge = !plGlobalsT::get(key::tutorialSquadTarget);
        // News of an enemy or a tip is read when there is nothing better to do.
        return (inCharge && commander.act()) || (inCharge && warden.act()) || gunner.act() ||
               (inCharge && hand.tryPress("activate"));
    };

    for (const double giveUpMs = platform::now() + longestBattleMs; Creature::current();) {
        if (platform::now() > giveUpMs)
            reportStall(field, guide);
        if (tactics == Tactics::idle || !act())
            hand.rest();
    }
}

} // namespace autoplay
