#pragma once

#include "core/data/DataView.h"
#include "core/data/Keys.h"

/// The place of a level on its map.
struct LevelNodeData : DataView {
    std::string_view id() const { return xml.text("id"); }
    /// From the centre of the map's picture.
    int x() const { return xml.whole("x"); }
    int y() const { return xml.whole("y"); }
    /// "standard" or "challenge".
    std::string_view type() const { return xml.text("type"); }

    /// The level that has to be won first; "*" and "*" for none.
    std::string_view dependencyMap() const { return xml["dependency"].text("map"); }
    std::string_view dependencyLevel() const { return xml["dependency"].text("level"); }

    std::string_view loadStorySlide() const { return xml["loadStorySlide"].text(); }
    std::string_view victoryStorySlide() const { return xml["victoryStorySlide"].text(); }
};

/// A campaign map of maps.xml. Lists far longer than any campaign's are cut short, so that a broken or hostile file
/// cannot hold up the map room; `overfull` tells of it.
struct MapData : DataView {
    static constexpr std::size_t mostMaps = 40;
    static constexpr std::size_t mostLevels = 250;

    static MapData find(std::string_view id) { return {{file().descendant("map", "id", id)}}; }
    static std::vector<MapData> all() { return atMost(viewsOf<MapData>(file().children("map")), mostMaps); }
    static bool tooManyMaps() { return file().children("map").size() > mostMaps; }

    std::string_view id() const { return xml.text("id"); }
    std::string_view atlas() const { return xml.text("atlas"); }
    std::string_view icon() const { return xml.text("icon"); }
    std::string_view background() const { return xml.text("background"); }
    /// The ids of the main levels, in the order of play.
    std::vector<std::string_view> levelOrder() const { return atMost(pl::split(xml["levelOrder"].text()), mostLevels); }

    LevelNodeData node(std::string_view levelId) const { return {{xml.child("levelNode", "id", levelId)}}; }
    std::vector<LevelNodeData> nodes() const
    {
        return atMost(viewsOf<LevelNodeData>(xml.children("levelNode")), mostLevels);
    }
    /// Whether its nodes or its order of play were cut short.
    bool overfull() const
    {
        return xml.children("levelNode").size() > mostLevels || pl::split(xml["levelOrder"].text()).size() > mostLevels;
    }

private:
    static plXml file() { return dataFile(key::maps_xml); }

    template <class T>
    static std::vector<T> atMost(std::vector<T> items, std::size_t most)
    {
        if (items.size() > most)
            items.resize(most);
        return items;
    }
};
