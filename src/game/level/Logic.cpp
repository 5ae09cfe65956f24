/*
 * Answers the battle's messages: it loads and unloads art, turns fired triggers into further
 * messages, and ends each tick with the hits and the releases. Triggers are gathered first and
 * loaded together when `onLoadLevelAssets` comes. The texture report then activates `collision`,
 * so no hit is looked for and no queued element released before the art is there.
 */
#include "game/level/Logic.h"

#include "core/data/TipData.h"
#include "core/profile/Profile.h"
#include "game/level/LevelDesign.h"
#include "game/level/Targeting.h"
#include "game/level/TriggerTypes.h"
#include "game/player/Command.h"
#include "game/player/Creature.h"
#include "game/utils/Assets.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"

#include <algorithm>

PL_DEFINE_CLASS(Logic);

namespace {
constexpr plName assetsReport = "game";
}

void Logic::loadSquadAssets()
{
    // Dereferenced without a test, so a current profile must exist before the assets are loaded.
    Profile& profile = *Profile::current();
    for (int socket = 0; socket < socketCount; ++socket) {
        const int squadID = profile.socketSquadID(socket);
        if (squadID == noSquad)
            continue;
        const SquadData squad = profile.squadXML(squadID);
        lmGpuTextureLibrary::loadTexture(squad.atlas());
        // A command whose link names no class is skipped. A type used by two squads is listed
        // twice, hence loaded twice and unloaded twice in `onPreRelease`.
        for (const CommandData& command : squad.commands())
            if (const auto type = Command::classOfLink(command.link()))
                loadedCommands_.push_back(type);
    }
    for (const auto type : loadedCommands_)
        loadAssets(*type);
}

void Logic::loadTriggerAssets(const Trigger& trigger)
{
    if (const auto what = triggerType::spawnableOf(trigger.type)) {
        loadAssets(*what->type);
    } else if (trigger.type == triggerType::tip) {
        // The list keeps its own copy of the name, one for each load, so that `onRelease` unloads
        // as often as was loaded.
        if (const std::string_view atlas = TipData::find(trigger.tipID).atlas(); !atlas.empty())
            lmGpuTextureLibrary::loadTexture(loadedTipAtlases_.emplace_back(atlas));
    }
}

void Logic::unlockTutorialStep(std::string_view tutID)
{
    auto pieces = pl::split(tutID, '_');
    // Makes both pieces exist whatever the ID: "move_2" gives "move" and "2", "move" gives "move"
    // and an empty piece, and a third piece is dropped.
    pieces.resize(2);
    shout(msg::UnlockTutorialStep, pieces[0], pieces[1]);
}

void Logic::onCreate()
{
    create<LevelDesign>();
    listen();
    create<Targeting>();
}

void Logic::onPreRelease()
{
    for (const auto type : loadedCommands_)
        unloadAssets(*type);
}

void Logic::onRelease()
{
    for (const std::string& atlas : loadedTipAtlases_)
        lmGpuTextureLibrary::unloadTexture(atlas);
}

void Logic::onLoadLevelAssets()
{
    loadSquadAssets();
    // The exchange leaves the member empty, so another call does not load the same triggers again.
    for (const Trigger& trigger : std::exchange(triggersToLoad_, {}))
        loadTriggerAssets(trigger);
    // Asked for last, after the loads it is to report on have been requested.
    lmGpuTextureLibrary::reportOnComplete(assetsReport);
}

void Logic::onTextureCreationComplete(plName report)
{
    if (report != assetsReport)
        return;
    $activate("collision");
    shout(msg::LevelAssetsLoaded);
}

void Logic::onUnloadLevelElement(const Trigger& trigger)
{
    // Covers spawned classes only; the atlases of tips stay until `onRelease`.
    if (const auto what = triggerType::spawnableOf(trigger.type))
        unloadAssets(*what->type);
}

void Logic::onTriggerLevelElement(const Trigger& trigger)
{
    if (trigger.type == triggerType::tip)
        shout(msg::AddTipPop, trigger.tipID);
    else if (trigger.type == triggerType::tutorial)
        unlockTutorialStep(trigger.tutID);
    else if (const auto what = triggerType::spawnableOf(trigger.type))
        shout(msg::SpawnLevelElement, *what, trigger);
}

void Logic::onTriggerLevelElementAt(const Trigger& trigger, double x)
{
    if (trigger.type == triggerType::tip) {
        shout(msg::AddTipPop, trigger.tipID);
    } else if (trigger.type == triggerType::tutorial) {
        log("[Logic2] level tut", trigger.tutID);
        unlockTutorialStep(trigger.tutID);
        shout(msg::AttemptTutorials);
    } else if (const auto what = triggerType::spawnableOf(trigger.type)) {
        // Here the place is passed on instead of the trigger, so the spawned element gets no
        // sub-triggers from this message.
        shout(msg::SpawnLevelElementAt, *what, x);
    }
}

void Logic::onDelayKill(LevelElement& element)
{
    if (&element == globals().get(key::creature))
        log("WHAT...");
    // An element can be queued twice in a tick, by leaving the screen and by `delayRelease`, so
    // each handle is tested before its release.
    killQueue_.emplace_back(element);
}

void Logic::onZDepthSort()
{
    depthOrder_.sort();
}

void Logic::$collision_onLateUpdate()
{
    // Hits come before releases: queued elements still exist during the pass, and those that die
    // in it go in the same tick.
    collisions_.run();
    // By index, since a release may queue another.
    for (std::size_t i = 0; i < killQueue_.size(); ++i)
        if (LevelElement* doomed = killQueue_[i])
            doomed->release();
    killQueue_.clear();
}
