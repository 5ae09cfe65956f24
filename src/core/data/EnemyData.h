#pragma once

#include "core/data/DataView.h"
#include "core/data/Keys.h"

/// One figure of an enemy, which sets the property of that name on one of its components.
struct PropData : DataView {
    std::string_view name() const { return xml.text("name"); }
    /// "int" or "num".
    std::string_view type() const { return xml.text("type"); }
    double value() const { return xml.number("value"); }
    /// The most that chance adds to the value.
    double rand() const { return xml.number("rand"); }
};

/// An enemy class of enemies.xml.
struct EnemyData : DataView {
    /// The values that fill the bars of the bestiary's cards.
    struct Maxima {
        double hp;
        double attack;
        double loot;
        double xp;
    };

    static EnemyData find(std::string_view className) { return {{file().child("enemy", "id", className)}}; }
    static std::vector<EnemyData> all() { return viewsOf<EnemyData>(file().children("enemy")); }

    static Maxima maxima()
    {
        const plXml root = file();
        return {root["max_hp"].number(), root["max_attack"].number(), root["max_loot"].number(),
                root["max_xp"].number()};
    }

    std::string_view id() const { return xml.text("id"); }
    std::string_view title() const { return xml["title"].text(); }
    std::string_view description() const { return xml["description"].text(); }
    /// The stem of its frames' names: "_on" and "_hi" lie in `atlas`, "_pop" in `popAtlas`.
    std::string_view icon() const { return xml["enemy_icon"].text(); }
    std::string_view atlas() const { return xml["enemy_icon"].text("atlas"); }
    std::string_view popAtlas() const { return xml["enemy_icon"].text("popAtlas"); }
    int attackScore() const { return xml["attack_score"].whole(); }

    /// Loot, experience and range band.
    std::vector<PropData> enemyProps() const { return viewsOf<PropData>(xml["enemy_gob"].children("prop")); }
    PropData enemyProp(std::string_view name) const { return {{xml["enemy_gob"].child("prop", "name", name)}}; }
    /// Health, armour and weaknesses.
    std::vector<PropData> entityProps() const { return viewsOf<PropData>(xml["entity_gob"].children("prop")); }
    PropData entityProp(std::string_view name) const { return {{xml["entity_gob"].child("prop", "name", name)}}; }

private:
    static plXml file() { return dataFile(key::enemies_xml); }
};
