/*
 * Describes the towers as data and hands them to Stronghold, which does the firing. Each variant
 * joins a body, one battery and a cycle time; the battery pairs a shot with a volley table.
 * HesitantTower alone changes the order of events, by waiting in idle before it fires.
 */
#include "game/enemies/Stronghold.h"
#include "game/enemies/projectiles/EnemyArrow.h"
#include "game/enemies/projectiles/EnemyMissile.h"

namespace {

constexpr ColliderShape wizardTowerShape = Body::box(-90, -320, 150, 320);
constexpr ColliderShape dartTowerShape = Body::box(-100, -325, 120, 325);

constexpr Body tower(std::string_view atlas, Point offset, const ColliderShape& shape, plName material,
                     double spawnOffset)
{
    return {.atlas = atlas,
            .offset = offset,
            .shape = shape,
            .tags = {tags::structure, tags::rockMaterial, material},
            .healthBarScale = 2,
            .depth = {-16, -15},
            .spawnOffset = spawnOffset,
            .layerName = layer::structure};
}

// Shots leave from the middle, the left and the right in turn. A first volley of four ends at the
// middle again, so the next one begins at the left.
constexpr Point highBalcony[] = {{25, -300}, {0, -300}, {50, -300}};
constexpr Point lowBalcony[] = {{25, -210}, {0, -210}, {50, -210}};

// A draw of 0.2 gives three shots, 0.5 the last list with two, and 0.9 the four from the middle
// list: chances of 35, 50 and 15 percent.
const Volleys lightVolleys{{0.35, {100, 300, 500}}, {0.85, {0, 100, 200, 300}}, {0, 250}};
const Volleys usualVolleys{{0.35, {100, 300, 500}}, {0.85, {0, 100, 200, 300, 400, 500}}, {0, 100, 300, 400}};
// The longest volley has its ninth shot at 800 ms, within the cycle of 1000 ms that
// DartTower_Medium gives it.
const Volleys heavyVolleys{
    {0.35, {100, 300, 500, 700}}, {0.8, {0, 100, 200, 300, 400, 500, 600, 700, 800}}, {0, 100, 300, 400, 500, 600}};

// Holds copies of the volleys, which must therefore stay above: objects here are initialised from
// top to bottom.
const Stronghold::Variant towers[] = {
    {.name = "WizardTower_Standard",
     .body = tower("wizardTower", {-293, -415}, wizardTowerShape, tags::wood, -115),
     .batteries = {{{.shot = WizardTower_MagicMissile_Standard, .sound = "magic_launch", .firingPoints = highBalcony},
                    lightVolleys}},
     .cycleMs = {1100},
     .destroyedSound = "structure_wood_destroyed",
     .troopAtlases = {"dartGoblin_cinder"}},
    {.name = "WizardTower_Cinder",
     .body = tower("wizardTower_cinder", {-295, -421}, wizardTowerShape, tags::wood, -150),
     .batteries = {{{.shot = WizardTower_MagicMissile_Cinder, .sound = "magic_launch", .firingPoints = lowBalcony},
                    usualVolleys}},
     .cycleMs = {2000},
     .destroyedSound = "structure_wood_destroyed",
     .troopAtlases = {"dartGoblin_cinder"}},
    {.name = "DartTower_Medium",
     .body = tower("dartTower_medium", {-182, -466}, dartTowerShape, tags::wood, -96),
     .batteries = {{{.shot = DartTower_Arrow}, heavyVolleys}},
     .cycleMs = {1000},
     .destroyedSound = "structure_wood_destroyed",
     .troopAtlases = {"dartGoblin_standard"}},
    {.name = "DartTower_Cinder",
     .body = tower("dartTower_cinder", {-310, -462}, dartTowerShape, tags::stone, -210),
     .batteries = {{{.shot = DartTowerCinder_Arrow}, usualVolleys}},
     .cycleMs = {1000},
     .destroyedSound = "structure_stone_destroyed",
     .troopAtlases = {"dartGoblin_cinder"}},
};
const plVariants<Stronghold> towerClasses{towers};

/// A tower that waits before each volley rather than after it, so the fortress has a moment's grace.
class HesitantTower final : public Stronghold {
    PL_CLASS(HesitantTower, Stronghold);

public:
    explicit HesitantTower(const Variant& variant) : Stronghold(variant), waitMs_(variant.cycleMs) {}

private:
    // A tower recycled while a volley was pending could otherwise keep the flag and never schedule
    // another.
    void onRecycle() override { attacking_ = false; }

    void $idle_onUpdate() override
    {
        // Idle updates go on during the wait; exchange returns the old flag, so only the first of
        // them sets the timer.
        if (fortressInReach() && !std::exchange(attacking_, true))
            action().delayMS(waitMs_.draw(), &Self::$activate, "attack");
    }

    void $attack_onEnter() override
    {
        // Cleared before the return to idle, so that its next update can start a new wait.
        attacking_ = false;
        fireVolley();
        $activate("idle");
    }

    Between waitMs_;
    /// A volley is scheduled and has not begun.
    bool attacking_ = false;
};

const plVariant<HesitantTower> DartTower_Standard{
    {.name = "DartTower_Standard",
     .body = tower("dartTower", {-294, -471}, dartTowerShape, tags::wood, -150),
     .batteries = {{{.shot = DartTower_Arrow}, usualVolleys}},
     .cycleMs = {1000},
     .destroyedSound = "structure_wood_destroyed",
     .troopAtlases = {"dartGoblin_standard"}}};

} // namespace
