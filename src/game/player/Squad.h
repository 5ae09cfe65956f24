#pragma once

#include "core/data/SquadData.h"
#include "game/Messages.h"

/// What one socket of the fortress holds in battle. It counts its units that are switched on and those that are
/// recharging, and picks the one that the next tap fires.
class Squad : public plElement {
    PL_DECLARE_CLASS(Squad, plElement);

public:
    /// Which of the squad's commands its units run.
    static constexpr int squadCommandID = 1;

    void setup(int squadID);

    /// `noSquad` for an empty socket.
    int sid() const { return sid_; }
    const SquadData& sxml() const { return data_; }
    int unitCommandPointCost() const { return data_.unitCP(); }
    std::string_view description() const { return data_.command().description(); }
    /// Whether its units find their own targets.
    bool isAuto() const { return data_.passive(); }
    bool enabled() { return static_cast<bool>($("enabled")); }
    bool selected() { return static_cast<bool>($("selected")); }

    /// By slot. They last as long as the squad.
    const std::vector<Unit*>& units() const { return units_; }
    /// Null for a squad that fires by itself, and while no unit is ready.
    Unit* currentSelectedUnit() const;

    void showRange();
    void attemptUnitSelect();
    /// Drops the current unit, and picks anew a tick later.
    void nextUnit();
    void actionPerformed() { shout(msg::SquadAction, *this); }

private:
    bool owns(const Unit& unit) const;
    void checkForReady();

    void onCreate() override;
    PL_METHOD(void, onSelectSquad)(Squad& squad);
    PL_METHOD(void, onRangeUpdate)();
    PL_METHOD(void, onUnitEnabled)(Unit& unit);
    PL_METHOD(void, onUnitDisabled)(Unit& unit);
    PL_METHOD(void, onUnitRecharge)(Unit& unit);
    PL_METHOD(void, onUnitRecharged)(Unit& unit);
    PL_METHOD(void, onPlayerInteractionTap)(double x, double y);

    PL_METHOD(void, $selected_onEnter)();
    PL_METHOD(void, $deselected_onEnter)() { shout(msg::SquadDeselected, *this); }
    PL_METHOD(void, $enabled_onEnter)() { shout(msg::SquadEnabled, *this); }
    PL_METHOD(void, $disabled_onEnter)() { shout(msg::SquadDisabled, *this); }
    PL_METHOD(void, $ready_onEnter)() { shout(msg::SquadReady, *this); }
    PL_METHOD(void, $notReady_onEnter)() { shout(msg::SquadNotReady, *this); }

    int sid_ = 0;
    SquadData data_;
    std::vector<Unit*> units_;
    int enabledCount_ = 0;
    int rechargingCount_ = 0;
};

/// Makes and owns the squads of a battle, one for each socket.
class SquadManager : public plElement {
    PL_DECLARE_CLASS(SquadManager, plElement);

private:
    void onCreate() override { listen(); }
    PL_METHOD(void, onSetupSquad)(int squadID) { create<Squad>().setup(squadID); }
};
