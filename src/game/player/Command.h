#pragma once

#include "game/gobs/CommandWeapon.h"

/// What one switched-on unit does: its weapon or ability. The base runs the recharges that make the unit wait, and
/// keeps track of the selection. A subclass listens, sets its weapon up and calls `rechargeSwitch` in `onCreate`.
class Command : public plElement {
    PL_DECLARE_CLASS(Command, plElement);

public:
    /// Both are in place before `onCreate`.
    std::string setting;
    std::string category;

    /// The class that a squad's data names as its `link`. When there is none, that is logged.
    static plType<Command> classOfLink(std::string_view link);

    CommandWeapon& weapon() { return gob<CommandWeapon>("weapon"); }
    Unit& unit() const;

    void rechargeSwitch() { recharge(weapon().switchRecharge()); }
    void rechargeReload() { recharge(weapon().reloadRecharge()); }
    /// Does nothing once the command has ended.
    void recharge(double milliseconds);

    /// Reports an action, upon which the squad moves on to its next unit.
    void endCommandAction();
    void endCommand();

    void squadSelect();
    void squadDeselect();
    void unitSelect();
    void unitDeselect();

    bool ready() const { return ready_; }
    bool commandEnded() const { return commandEnded_; }
    bool squadSelected() const { return squadSelected_; }
    bool unitSelected() const { return unitSelected_; }
    /// The length of the current recharge and what is left of it, in milliseconds.
    double rechargeTotal() const { return rechargeTotal_; }
    double rechargeTimer() const { return rechargeTimer_; }

protected:
    virtual void onRecharge(double /*milliseconds*/) {}
    /// A recharge that is started from inside this call is lost; schedule it instead.
    virtual void onRecharged() {}
    virtual void onSquadSelect() {}
    virtual void onSquadDeselect() {}
    virtual void onUnitSelect() {}
    virtual void onUnitDeselect() {}
    /// A command with projectiles in flight overrides this to stay until they are gone.
    virtual void onCommandEnded() { release(); }

    void onPreCreate() override { $group("recharge", "command"); }
    void _onPause() override;
    void _onResume() override;
    void _release() override;

private:
    /// Tells `onChange` only when the flag is not already `wanted`, before it is set.
    void changeSelection(bool& selected, bool wanted, void (Command::*onChange)());

    PL_METHOD(void, $recharge_onUpdate)();
    PL_METHOD(void, onPausePlay)() { pause(); }
    PL_METHOD(void, onResumePlay)() { resume(); }

    double rechargeTotal_ = 0;
    double rechargeTimer_ = 0;
    bool ready_ = false;
    bool commandEnded_ = false;
    bool squadSelected_ = false;
    bool unitSelected_ = false;
};
