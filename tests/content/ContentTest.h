#pragma once

#include "assets/AssetsLevels.h"
#include "core/data/EnemyData.h"
#include "core/tutorial/TutorialData.h"
#include "game/level/LevelDesign.h"
#include "game/level/TriggerTypes.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <set>

/// The game at profile select, where it has read all of its data.
class ContentTest : public GameTest {
protected:
    /// All that the files say of one level.
    struct Stage {
        MapData map;
        LevelNodeData node;
        LevelData level;
        std::vector<Trigger> triggers;

        std::string name() const { return fmt::format("{},{}", map.id(), node.id()); }

        /// The triggers and their sub-triggers.
        std::vector<Trigger> everyTrigger() const
        {
            std::vector<Trigger> all = triggers;
            for (const Trigger& trigger : triggers)
                all.insert(all.end(), trigger.triggers.begin(), trigger.triggers.end());
            return all;
        }
    };

    void SetUp() override
    {
        bootWithProfile();
        for (const MapData& map : MapData::all()) {
            for (const LevelNodeData& node : map.nodes()) {
                const LevelData level = LevelData::find(map.id(), node.id());
                stages.push_back({map, node, level, LevelDesign::parse(AssetsLevels::find(level.design()))});
            }
        }
    }

    /// The levels that have to be won before this one, the latest first. It ends early on a loop or a missing level.
    std::vector<const Stage*> pathTo(const Stage& stage) const
    {
        std::vector<const Stage*> path;
        for (const Stage* at = &stage; path.size() < stages.size();) {
            const auto name = fmt::format("{},{}", at->node.dependencyMap(), at->node.dependencyLevel());
            const auto before = std::ranges::find(stages, name, &Stage::name);
            if (before == stages.end())
                break;
            path.push_back(at = &*before);
        }
        return path;
    }

    /// The class of what the trigger puts on the field, or an empty text.
    static std::string_view spawnedBy(const Trigger& trigger)
    {
        const auto what = triggerType::spawnableOf(trigger.type);
        return what ? what->type->name() : "";
    }

    static std::vector<TutorialData> tutorials()
    {
        return viewsOf<TutorialData>(dataFile(key::tutorials_xml).children("tutorial"));
    }

    static plXml gameInfo() { return dataFile(key::gameinfo_xml); }

    std::vector<Stage> stages;
};
