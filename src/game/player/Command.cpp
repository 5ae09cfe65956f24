/*
 * Counts down recharges and guards the changes of a command's state. `recharge` starts the
 * "recharge" state, whose update handler takes off the elapsed time until the unit is told that it
 * is ready. Pausing holds the states and the scheduled actions together, and an ended command
 * takes no new recharge.
 */
#include "game/player/Command.h"

#include "game/player/Unit.h"
#include "playloom/core/plClassName.h"

#include <cmath>

PL_DEFINE_CLASS(Command);

namespace {
constexpr plPackage commands{"game.player.commands"};
}

plType<Command> Command::classOfLink(std::string_view link)
{
    return plType<Command>::checked(commands.find(link));
}

Unit& Command::unit() const
{
    return *creator()->as<Unit>();
}

// Drops the fraction, so 1500.7 counts as 1500. A call during a recharge replaces what was left
// with the new length.
void Command::recharge(double milliseconds)
{
    if (commandEnded_)
        return;
    rechargeTimer_ = rechargeTotal_ = std::trunc(milliseconds);
    ready_ = false;
    unit().wait(rechargeTotal_);
    $activate("recharge");
    onRecharge(rechargeTotal_);
}

void Command::endCommandAction()
{
    if (!commandEnded_)
        unit().endCommandAction();
}

void Command::endCommand()
{
    if (commandEnded_)
        return;
    rechargeTimer_ = 0;
    $deactivate("recharge");
    onCommandEnded();
    commandEnded_ = true;
}

void Command::squadSelect()
{
    changeSelection(squadSelected_, true, &Command::onSquadSelect);
}

void Command::squadDeselect()
{
    changeSelection(squadSelected_, false, &Command::onSquadDeselect);
}

void Command::unitSelect()
{
    changeSelection(unitSelected_, true, &Command::onUnitSelect);
}

void Command::unitDeselect()
{
    changeSelection(unitSelected_, false, &Command::onUnitDeselect);
}

void Command::changeSelection(bool& selected, bool wanted, void (Command::*onChange)())
{
    if (selected != wanted)
        (this->*onChange)();
    selected = wanted;
}

void Command::_onPause()
{
    state().pause();
    action().pause();
}

void Command::_onResume()
{
    state().resume();
    // Without a recharge under way there is no wait to take up again.
    if (rechargeTimer_ > 0)
        unit().resumeWait();
    action().resume();
}

void Command::_release()
{
    $deactivate("recharge");
    Super::_release();
}

void Command::$recharge_onUpdate()
{
    rechargeTimer_ -= plTime::deltaT();
    if (rechargeTimer_ > plTime::toleranceMs)
        return;
    // The timer and `ready_` are settled before the unit and the subclass hear of it, so both see
    // a finished recharge. Switching the state off comes last and would also stop a recharge begun
    // in `onRecharged`.
    rechargeTimer_ = 0;
    ready_ = true;
    unit().ready();
    onRecharged();
    $deactivate("recharge");
}
