/*
 * Runs the firing cycle of a structure. Idle waits until the fortress is in reach and turns to
 * attack, which schedules the shots of every battery and goes back to idle after the cycle time;
 * shoot launches each shot when its delay is up. Damage and collapse are shown with splinters and
 * falling debris.
 */
#include "game/enemies/Stronghold.h"

PL_DEFINE_CLASS(Stronghold);

namespace {

constexpr double reach = 1300;
constexpr double fps = 12;

constexpr std::string_view smallSplinters = "woodSplat01";
constexpr std::string_view largeSplinters = "woodSplat02";
constexpr std::string_view debris = "debrisFall01";
constexpr double splinterFps = 16;
constexpr double debrisAfterMs = 250;

} // namespace

void Stronghold::listAtlases(plAtlasList& atlases, const Variant& variant)
{
    atlases.insert(atlases.end(), {variant.body.atlas, smallSplinters, largeSplinters, debris});
    atlases.insert(atlases.end(), variant.troopAtlases.begin(), variant.troopAtlases.end());
    for (const Battery& battery : variant.batteries)
        battery.armament.shot->listAtlases(atlases);
}

bool Stronghold::fortressInReach()
{
    return enemy().distanceToCreature < reach;
}

void Stronghold::fireVolley()
{
    for (std::size_t battery = 0; battery < variant_.batteries.size(); ++battery)
        scheduleVolley(variant_.batteries[battery].volleys, &Self::shoot, battery);
}

void Stronghold::onStart()
{
    showIntact();
    Super::onStart();
}

void Stronghold::$idle_onUpdate()
{
    if (fortressInReach())
        $activate("attack");
}

void Stronghold::$attack_onEnter()
{
    fireVolley();
    // Runs from the start of the volley, not from its last shot, so a cycle shorter than the
    // longest delay lets two volleys overlap.
    action().delayMS(variant_.cycleMs.draw(), &Self::$activate, "idle");
}

void Stronghold::shoot(std::size_t battery)
{
    const Armament& armament = variant_.batteries[battery].armament;
    playSound(armament.sound);
    // The count goes on from volley to volley: with four firing points, shots 0 to 3 use each once
    // and shot 4 is back at the first.
    fire(armament.shot, armament.firingPoints[shotsFired_[battery]++ % armament.firingPoints.size()], armament.weapon);
}

void Stronghold::splinter(std::string_view atlas, Point at)
{
    shout(msg::SpawnEffect, {atlas, {x + at.x, y() + at.y}, splinterFps});
}

void Stronghold::spawnDebrisFall(Point at)
{
    shout(msg::SpawnEffect, {debris, {x + at.x, y() + at.y}});
}

void Stronghold::onCreate()
{
    build(variant_.body);
    for (const Battery& battery : variant_.batteries)
        arm(battery.armament.ballistics, battery.armament.weapon);
    // One counter for each battery must exist before the first call of shoot, which indexes them.
    shotsFired_.assign(variant_.batteries.size(), 0);
    animate(fps, {"idle", "damaged"});
}

void Stronghold::onKill()
{
    splinter(largeSplinters, {12, -200});
    spawnDebrisFall({12, -75});
    collapse(variant_.destroyedSound);
}

void Stronghold::$damaged_onEnter()
{
    splinter(smallSplinters, {12, -285});
    action().delayMS(debrisAfterMs, &Self::spawnDebrisFall, {12, -125});
    playOnce("damaged");
}
