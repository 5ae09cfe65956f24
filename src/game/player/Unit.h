#pragma once

#include "game/Messages.h"

class Command;

/// One member of a squad. Switched on, it costs the squad's command points and runs the squad's command.
class Unit : public plElement {
    PL_DECLARE_CLASS(Unit, plElement);

public:
    /// The command index, and the icon, of a unit that is switched off.
    static constexpr int off = 0;
    static constexpr std::string_view offIcon = "off";

    void setup(int slot) { unitid_ = slot; }

    int unitid() const { return unitid_; }
    Squad& squad() const;
    bool switchedOn() const { return commandID_ != off; }
    /// Null while switched off.
    Command* currentCommand() const;
    /// Whether its command has finished recharging.
    bool canSelect() const { return ready_; }

    void attemptActivateUnit();
    /// The command points come back a moment later.
    void deactivateUnit();
    /// Runs the squad's command of that index in place of the present one.
    void command(int index);

    /// What the running command reports. One that has ended reports nothing more.
    void wait(double milliseconds);
    void ready();
    void resumeWait();
    void endCommandAction();

private:
    plType<Command> commandClass(int index) const;
    std::string_view icon() const;
    unsigned cost() const;
    void startCommand(plType<Command> type);
    void switchOff();
    void returnCommandPoints();

    void onCreate() override { listen(); }
    PL_METHOD(void, onSquadSelected)(int squadID, Squad* selected);
    PL_METHOD(void, onToggleUnit)(int slot);
    PL_METHOD(void, onSelectUnit)(Unit& unit);
    PL_METHOD(void, onDeselectUnit)(Unit& unit);
    /// A refund due holds with the battle.
    PL_METHOD(void, onPausePlay)() { action().pause(); }
    PL_METHOD(void, onResumePlay)() { action().resume(); }

    int unitid_ = 0;
    int commandID_ = off;
    bool ready_ = false;
};
