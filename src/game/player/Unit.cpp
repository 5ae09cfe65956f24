/*
 * Takes a unit from switching on, through its recharges, to switching off. A toggle spends or
 * refunds command points and goes through `command`, the one place where `commandID_` changes. The
 * running command hangs on a link and reports back through `wait`, `ready` and `endCommandAction`.
 * The unit passes this on as messages that its squad counts, so enabling and disabling, and
 * recharge and recharged, must stay paired.
 */
#include "game/player/Unit.h"

#include "game/player/Command.h"
#include "game/player/Player.h"
#include "game/player/Squad.h"

PL_DEFINE_CLASS(Unit);

namespace {
constexpr plName commandLink = "currentCommand";
constexpr double refundDelayS = 0.25;
} // namespace

// Holds only for a unit that a `Squad` created.
Squad& Unit::squad() const
{
    return *creator()->as<Squad>();
}

Command* Unit::currentCommand() const
{
    return link().get<Command>(commandLink);
}

void Unit::attemptActivateUnit()
{
    // The class is looked up before paying, so a squad without such a command costs no points.
    if (!commandClass(Squad::squadCommandID))
        return;
    if (Player::current()->spendCommandPoints(cost()))
        command(Squad::squadCommandID);
    else
        shout(msg::NoCP);
}

void Unit::deactivateUnit()
{
    command(off);
    action().delayS(refundDelayS, &Self::returnCommandPoints);
}

void Unit::command(int index)
{
    const plType<Command> type = index == off ? plType<Command>() : commandClass(index);
    // Repeating the present index changes nothing. A second `command(off)` would otherwise send
    // `UnitDisabled` twice and lower the squad's count twice.
    if (index == commandID_ || (index != off && !type))
        return;

    if (Command* running = currentCommand()) {
        running->endCommand();
        link().remove(commandLink);
    }
    // Must run before `commandID_` changes, since `switchedOn` reads it. Going from 0 to 1 reports
    // the unit as enabled; going from 1 to 2 does not.
    if (!switchedOn())
        shout(msg::UnitEnabled, *this);
    commandID_ = index;
    if (type)
        startCommand(type);
    else
        switchOff();
    squad().nextUnit();
}

void Unit::wait(double milliseconds)
{
    ready_ = false;
    shout(msg::UnitRecharge, *this, milliseconds);
}

void Unit::ready()
{
    // Set before the squad looks for a unit, because the search asks `canSelect`.
    ready_ = true;
    shout(msg::UnitRecharged, *this);
    if (squad().selected())
        squad().attemptUnitSelect();
}

void Unit::resumeWait()
{
    // With a total of 8000 and a timer at 3000, 5000 is left. A timer past the total gives 0, not
    // a negative wait.
    if (const Command* running = currentCommand())
        shout(msg::UnitRechargeUpdated, *this, std::max(0.0, running->rechargeTotal() - running->rechargeTimer()),
              running->rechargeTotal());
}

void Unit::endCommandAction()
{
    squad().actionPerformed();
    squad().nextUnit();
}

plType<Command> Unit::commandClass(int index) const
{
    return Command::classOfLink(squad().sxml().command(index).link());
}

std::string_view Unit::icon() const
{
    return switchedOn() ? squad().sxml().command(commandID_).unitIcon() : offIcon;
}

unsigned Unit::cost() const
{
    return pl::toWhole<unsigned>(squad().unitCommandPointCost());
}

// Needs `commandID_` to be the new index already: both the icon and the setting are looked up by
// it.
void Unit::startCommand(plType<Command> type)
{
    shout(msg::UnitCommandUpdated, *this, icon());
    Command& started = create(type, [&data = squad().sxml(), this](Command& command) {
        command.setting = data.command(commandID_).setting();
        command.category = data.category();
    });
    link().add(&started, commandLink);
    started.squadSelect();
}

void Unit::switchOff()
{
    // Its squad still counts it as recharging.
    if (!ready_)
        shout(msg::UnitRecharged, *this);
    // A unit that is off must not be found by `attemptUnitSelect`, which `command` brings about
    // next through `nextUnit`.
    ready_ = false;
    shout(msg::UnitCommandUpdated, *this, offIcon);
    shout(msg::UnitDisabled, *this);
}

void Unit::returnCommandPoints()
{
    Player::current()->returnCommandPoints(cost());
}

void Unit::onSquadSelected(int, Squad* selected)
{
    Command* const running = currentCommand();
    // Units of other squads hear this too, and use it to tell their commands that they are no
    // longer selected. A unit of the chosen squad that is off still shows its icon.
    if (selected != &squad()) {
        if (running)
            running->squadDeselect();
        return;
    }
    shout(msg::UnitAvailable, *this);
    shout(msg::UnitCommandSetup, *this, icon());
    if (!running)
        return;
    if (!ready_)
        resumeWait();
    running->squadSelect();
}

void Unit::onToggleUnit(int slot)
{
    // Slot numbers repeat from squad to squad, so the slot alone does not identify a unit.
    if (slot != unitid_ || !squad().selected() || !tutorialAllowsSquad(squad().sid()))
        return;
    if (switchedOn())
        deactivateUnit();
    else
        attemptActivateUnit();
}

void Unit::onSelectUnit(Unit& unit)
{
    if (&unit != this)
        return;
    if (Command* running = currentCommand())
        running->unitSelect();
    shout(msg::UnitSelected, *this);
}

void Unit::onDeselectUnit(Unit& unit)
{
    if (&unit != this)
        return;
    // The command may be gone by now: `command` unlinks it before `nextUnit` sends this message.
    if (Command* running = currentCommand())
        running->unitDeselect();
    shout(msg::UnitDeselected, *this);
}
