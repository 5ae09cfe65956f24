#pragma once

#include "core/data/Keys.h"
#include "core/data/WareData.h"

/// How many squads a fortress can carry at most.
inline constexpr int socketCount = 8;

/// A fortress of castles.xml.
struct CastleData : WareData {
    static CastleData find(int id) { return {{{file().descendant("castle", "id", pl::toText(id))}}}; }
    static std::vector<CastleData> all() { return viewsOf<CastleData>(file().descendants("castle")); }
    /// The health that fills the war room's bars.
    static int maxCastleHP() { return file().whole("maxCastleHP"); }

    /// "s", "m" or "l".
    std::string_view size() const { return xml.text("size"); }
    std::string_view description() const { return xml["description"].text(); }
    std::string_view atlas() const { return xml["texture_atlas"].text(); }
    std::string_view texture() const { return xml["texture"].text(); }
    int health() const { return xml["health"].whole(); }
    /// Each sets the health property that its `attribute` names to its text.
    std::vector<plXml> stats() const { return xml["stats"].children("stat"); }
    Price cost() const { return {xml["cost"].whole(), xml["cost"].text("lootType")}; }
    /// The fraction of the loot that a defeat or a retreat costs.
    double repair() const { return xml["repair"].number(); }

    /// For each of the `socketCount` sockets the squad category that it takes, "*" for any or "lock" for none.
    std::vector<std::string_view> sockets() const
    {
        auto categories = pl::split(xml["nodes"].text());
        categories.resize(socketCount);
        return categories;
    }

private:
    static plXml file() { return dataFile(key::castles_xml); }
};
