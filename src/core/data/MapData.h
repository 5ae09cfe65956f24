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

/// A campaign map of maps.xml.
struct MapData : DataView {
    static MapData find(std::string_view id) { return {{file().descendant("map", "id", id)}}; }
    static std::vector<MapData> all() { return viewsOf<MapData>(file().children("map")); }

    std::string_view id() const { return xml.text("id"); }
    std::string_view atlas() const { return xml.text("atlas"); }
    std::string_view icon() const { return xml.text("icon"); }
    std::string_view background() const { return xml.text("background"); }
    /// The ids of the main levels, in the order of play.
    std::vector<std::string_view> levelOrder() const { return pl::split(xml["levelOrder"].text()); }

    LevelNodeData node(std::string_view levelId) const { return {{xml.child("levelNode", "id", levelId)}}; }
    std::vector<LevelNodeData> nodes() const { return viewsOf<LevelNodeData>(xml.children("levelNode")); }

private:
    static plXml file() { return dataFile(key::maps_xml); }
};
