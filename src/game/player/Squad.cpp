/*
 * Keeps a squad's states in step with its units. Messages from the units move two counts, enabled
 * and recharging, and these decide whether the squad is enabled and whether it is ready. Entering
 * the selected state picks a current unit, held under a link. After a unit acts or changes command
 * it calls `nextUnit`, which drops that link and picks again a tick later.
 */
#include "game/player/Squad.h"

#include "core/profile/Profile.h"
#include "game/gobs/CommandWeapon.h"
#include "game/player/Unit.h"

#include <algorithm>

PL_DEFINE_CLASS(Squad);
PL_DEFINE_CLASS(SquadManager);

namespace {
constexpr plName currentUnitLink = "currentSelectedUnit";
}

void Squad::setup(int squadID)
{
    sid_ = squadID;
    if (squadID != noSquad) {
        Profile& profile = *Profile::current();
        data_ = profile.squadXML(squadID);
        // A damaged save may claim any number.
        const int unitCount = std::min(profile.squadUnitsPurchased(squadID), data_.mostUnits());
        // The purchased count is capped by the squad's own limit: 9 claimed with a limit of 4
        // makes slots 0 to 3, and zero or less makes none.
        for (int slot = 0; slot < unitCount; ++slot) {
            units_.push_back(&create<Unit>());
            units_.back()->setup(slot);
        }
    }
    shout(msg::SquadSetup, *this);
}

Unit* Squad::currentSelectedUnit() const
{
    return link().get<Unit>(currentUnitLink);
}

void Squad::showRange()
{
    const SquadData::Range range = data_.range();
    shout(msg::ShowRangeMarkers, CommandWeapon::getMinRange(data_.category(), range.near, range.far),
          CommandWeapon::getMaxRange(data_.category(), range.near, range.far));
}

// An existing choice is announced again, not replaced. Otherwise the first ready unit by slot is
// taken. If none is ready nothing happens, and `Unit::ready` tries again later.
void Squad::attemptUnitSelect()
{
    if (isAuto())
        return;
    if (Unit* current = currentSelectedUnit()) {
        shout(msg::SelectUnit, *current);
    } else if (const auto ready = std::ranges::find_if(units_, &Unit::canSelect); ready != units_.end()) {
        shout(msg::SelectUnit, **ready);
        link().add(*ready, currentUnitLink);
    }
}

void Squad::nextUnit()
{
    if (Unit* current = currentSelectedUnit()) {
        shout(msg::DeselectUnit, *current);
        link().remove(currentUnitLink);
    }
    if (selected())
        action().delayF(1, &Self::attemptUnitSelect);
}

// Squads hear the messages of one another's units, so each handler that counts must filter by
// creator first.
bool Squad::owns(const Unit& unit) const
{
    return unit.creator() == this;
}

void Squad::checkForReady()
{
    // With 3 enabled and 2 recharging the squad is ready; with 3 and 3 it is not, unless it is
    // automatic, which stays as it was until no unit is enabled.
    if (rechargingCount_ < enabledCount_)
        $activate("ready");
    else if (!isAuto() || enabledCount_ == 0)
        $activate("notReady");
}

void Squad::onCreate()
{
    listen();
    $group("enabled", "activation");
    $group("disabled", "activation");
    $group("selected", "selection");
    $group("deselected", "selection");
    $group("ready", "availability");
    $group("notReady", "availability");
    $activate("disabled");
    $activate("deselected");
    $activate("notReady");
}

void Squad::onSelectSquad(Squad& squad)
{
    if (&squad == this)
        $activate("selected");
    else
        $activate("deselected");
}

void Squad::onRangeUpdate()
{
    if (selected())
        showRange();
}

void Squad::onUnitEnabled(Unit& unit)
{
    if (!owns(unit))
        return;
    // Readiness is not rechecked here: 1 enabled and 0 recharging would pass as ready before the
    // new command has reported on its recharge.
    shout(msg::SquadUnitEnabled, *this, ++enabledCount_);
    $activate("enabled");
}

void Squad::onUnitDisabled(Unit& unit)
{
    if (!owns(unit))
        return;
    if (--enabledCount_ == 0)
        $activate("disabled");
    checkForReady();
}

void Squad::onUnitRecharge(Unit& unit)
{
    if (!owns(unit))
        return;
    ++rechargingCount_;
    checkForReady();
}

void Squad::onUnitRecharged(Unit& unit)
{
    if (!owns(unit))
        return;
    --rechargingCount_;
    checkForReady();
}

void Squad::onPlayerInteractionTap(double x, double y)
{
    // Without the test for zero, a squad with no unit switched on would match too, as 0 equals 0.
    if (selected() && enabledCount_ > 0 && rechargingCount_ == enabledCount_)
        shout(msg::ProjectileFailReload, x, y);
}

void Squad::$selected_onEnter()
{
    globals().set(key::currentSquad, this);
    // The clear goes out ahead of `SquadSelected`, because that message makes the squad's units
    // announce themselves for the bar.
    shout(msg::ClearUnitBar);
    shout(msg::SquadSelected, sid_, this);
    showRange();
    attemptUnitSelect();
}
