/*
 * Turns spawn messages into elements that are created, set up and started, and keeps count of how
 * far the world has scrolled. setup looks up the level's entry, onSetupPlay sets the globals and
 * hands out the command points and the design, and onStartPlay activates the scroll state that
 * advances progress_. Spawning from a trigger adds that progress to the trigger's place.
 */
#include "game/level/Level.h"

#include "core/profile/Profile.h"
#include "game/level/Effects.h"
#include "playloom/tools/plSoundT.h"

#include <fmt/format.h>

PL_DEFINE_CLASS(Level);

namespace {
constexpr double gravity = 98;
}

plSound* Level::playSound(plName name, bool loop, plName layer, double volume)
{
    plElement* level = plGlobalsT::get(key::currentLevel);
    // A level that is already released starts no sound, just as when there is none.
    plSound* started = level && !level->released() ? level->sound().play(name, loop, layer) : nullptr;
    if (started)
        started->setVolume(volume);
    return started;
}

void Level::setup(std::string_view mapID, std::string_view levelID)
{
    entry_ = Profile::levelXML(mapID, levelID);
    name_ = fmt::format(R"(level "{}" of map "{}")", levelID, mapID);
    if (!entry_)
        log("[Level] there is no level", levelID, "on map", mapID);
}

LevelElement& Level::spawnLevelElement(plType<LevelElement> type, double x)
{
    LevelElement& element = create(type);
    element.setupX(x);
    element.start();
    // Asked for on each spawn, once the element has its x and has started.
    shout(msg::ZDepthSort);
    return element;
}

LevelElement& Level::spawn(Spawnable what, double x)
{
    LevelElement& element = spawnLevelElement(what.type, x);
    if (auto* doodad = element.as<Doodad>())
        doodad->setup(what.doodadFrame);
    return element;
}

void Level::onPause()
{
    sound().pause();
    state().pause();
    action().pause();
}

void Level::onResume()
{
    sound().resume();
    state().resume();
    action().resume();
}

void Level::$scroll_onUpdate()
{
    const double distance = LevelElement::levelSpeed() * plTime::deltaT() * 0.001 + fractionCarried_;
    // Only whole units count, and the rest is carried: a distance of 2.75 adds 2 and leaves 0.75
    // for the next update, so slow scrolling is not lost. Since floor rounds down, -0.25 adds -1
    // and carries 0.75.
    progress_ += std::floor(distance);
    fractionCarried_ = distance - std::floor(distance);
}

void Level::onSetupPlay()
{
    globals().set(key::GRAVITY, gravity);
    globals().set(key::LEVEL_SPEED, 0);
    // An empty value is not reported, only text that does not parse as a number.
    if (const std::string_view points = entry_.xml["initial_cp"].text(); !points.empty() && !pl::parseNumber(points))
        pl::reportDataMistake(
            "levels.xml", name_,
            fmt::format("initial_cp \"{}\" is no finite number, so the battle starts with none", points));
    shout(msg::GiveCommandPoints, entry_.initialCP());
    if (!entry_.design().empty())
        shout(msg::LoadLevelDesign, entry_.design());
}

void Level::onStartPlay()
{
    fractionCarried_ = 0;
    $activate("scroll");
}

void Level::onSpawnLevelElement(Spawnable what, const Trigger& trigger)
{
    // Steps become design units, shifted by the scroll so far. A trigger at x -10 that fires when
    // the world has scrolled 10 steps lands at about 0.
    LevelElement& element = spawn(what, trigger.x * Trigger::stepLength + progress_);
    if (!element.as<Doodad>())
        element.setupContainer(trigger);
}

void Level::onDelaySpawnLevelElementAt(double delayMs, plType<LevelElement> type, double x)
{
    action().delayMS(delayMs, &Self::spawnLevelElement, type, x);
}

void Level::onSpawnEffect(const EffectOrder& order)
{
    create<VisualEffect>().setup(order).start();
}

void Level::onSpawnDeathEffect(LevelElement& dying, const DeathEffectOrder& order)
{
    create<DeathEffect>().setup(dying, order).start();
}

void Level::onSpawnCustomDeathEffect(plType<CustomDeathEffect> type, const CustomDeathEffectOrder& order)
{
    CustomDeathEffect& wreck = create(type);
    wreck.setup(order);
    wreck.start();
}
