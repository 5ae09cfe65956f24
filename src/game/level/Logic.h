#pragma once

#include "game/level/CollisionPass.h"
#include "game/level/DepthOrder.h"
#include "lumaform/Messages.h"

class Command;

/// The rules of a battle that belong to no one element: it loads the art that squads and triggers need, turns fired
/// triggers into spawns, tips and tutorial steps, finds the hits, sorts the field by depth and buries the dead.
/// It does not pause.
class Logic : public plElement {
    PL_DECLARE_CLASS(Logic, plElement);

private:
    void loadSquadAssets();
    void loadTriggerAssets(const Trigger& trigger);
    void unlockTutorialStep(std::string_view tutID);

    void onCreate() override;
    void onPreRelease() override;
    void onRelease() override;

    PL_METHOD(void, onLoadLevelElement)(const Trigger& trigger) { triggersToLoad_.push_back(trigger); }
    PL_METHOD(void, onLoadLevelAssets)();
    PL_METHOD(void, onTextureCreationComplete)(plName report);
    PL_METHOD(void, onUnloadLevelElement)(const Trigger& trigger);

    PL_METHOD(void, onTriggerLevelElement)(const Trigger& trigger);
    PL_METHOD(void, onTriggerLevelElementAt)(const Trigger& trigger, double x);
    PL_METHOD(void, onCreatureDeath)() { shout(msg::LoseConditionMet); }
    PL_METHOD(void, onDelayKill)(LevelElement& element);
    PL_METHOD(void, onZDepthSort)();
    PL_METHOD(void, $collision_onLateUpdate)();

    std::vector<Trigger> triggersToLoad_;
    std::vector<plType<Command>> loadedCommands_;
    std::vector<std::string> loadedTipAtlases_;
    std::vector<plHandle<LevelElement>> killQueue_;
    CollisionPass collisions_;
    DepthOrder depthOrder_;
};
