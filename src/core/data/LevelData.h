#pragma once

#include "core/data/DataView.h"
#include "core/data/Keys.h"

#include <optional>

/// A level of levels.xml. Level ids are texts, and repeat from map to map.
struct LevelData : DataView {
    static LevelData find(std::string_view mapId, std::string_view levelId)
    {
        return {{dataFile(key::levels_xml).child("map", "id", mapId).child("level", "id", levelId)}};
    }

    std::string_view title() const { return xml["title"].text(); }
    std::string_view description() const { return xml["description"].text(); }
    /// The name of its trigger timeline.
    std::string_view design() const { return xml["design"].text(); }
    int initialCP() const { return xml["initial_cp"].whole(); }

    /// A level without a goal has no such medal, which differs from a goal of 0.
    std::optional<int> killsGoal() const { return goal("kills"); }
    std::optional<int> lootGoal() const { return goal("loot"); }
    /// In seconds.
    std::optional<int> timeGoal() const { return goal("time"); }

private:
    std::optional<int> goal(std::string_view kind) const
    {
        const plXml objective = xml["objectives"][kind];
        return objective ? std::optional(objective.whole()) : std::nullopt;
    }
};
