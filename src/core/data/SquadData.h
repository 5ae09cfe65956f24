#pragma once

#include "core/data/Keys.h"
#include "core/data/WareData.h"

#include <limits>

/// What an empty socket or card holds in place of a squad id.
inline constexpr int noSquad = std::numeric_limits<int>::min();

/// The squads that code names, by their ids in squads.xml.
namespace squadId {
inline constexpr int archers = 0;
inline constexpr int spearThrowers = 1;
/// With the archers, what every new player starts with.
inline constexpr int gateGuard = 5;
} // namespace squadId

/// What a squad's units do in battle.
struct CommandData : DataView {
    /// The name of the command's class.
    std::string_view link() const { return xml.text("link"); }
    std::string_view setting() const { return xml.text("setting"); }
    std::string_view description() const { return xml["description"].text(); }
    /// Both are frames of the squad's `atlasSymbols`.
    std::string_view damageTypeIcon() const { return xml["damageType_icon"].text(); }
    std::string_view unitIcon() const { return xml["unit_icon"].text(); }
    int armorPierce() const { return xml["armorPierce"].whole(); }
};

/// A squad of squads.xml.
struct SquadData : WareData {
    /// A figure that is shown on a bar.
    struct Rating {
        double value;
        double max;
    };

    /// In design units from the left edge, so `near` is the larger.
    struct Range {
        double near;
        double far;
        double max;
    };

    static SquadData find(int id) { return {{{file().descendant("squad", "id", pl::toText(id))}}}; }
    static std::vector<SquadData> all() { return viewsOf<SquadData>(file().descendants("squad")); }

    /// "soldier", "siege", "magic" or "research".
    std::string_view category() const { return xml.text("category"); }
    /// Whether it finds its own targets.
    bool passive() const { return xml.isTrue("passive"); }
    std::string_view atlas() const { return xml["atlas"].text(); }
    std::string_view atlasSymbols() const { return xml["atlasSymbols"].text(); }

    Price cost() const { return priceOf(xml["cost"]); }
    /// The price of one more unit for a squad that has so many.
    Price unitCost(int owned) const { return priceOf(xml["unit_costs"].child("unit", "index", pl::toText(owned))); }
    /// The first unit comes with the squad and has no price.
    int mostUnits() const { return 1 + static_cast<int>(xml["unit_costs"].children("unit").size()); }
    /// The command points that a unit takes to switch on.
    int unitCP() const { return xml["unit_cp"].whole(); }

    Rating damage() const { return ratingOf(xml["damage"]); }
    Rating reload() const { return ratingOf(xml["reload"]); }
    Rating equip() const { return ratingOf(xml["equip"]); }

    Range range() const
    {
        const plXml band = xml["range"];
        return {band.number("near"), band.number("far"), band.number("max")};
    }

    /// Commands are numbered from 1, and the first is the one that the screens describe.
    CommandData command(int index = 1) const { return {{xml.child("command", "index", pl::toText(index))}}; }
    std::vector<CommandData> commands() const { return viewsOf<CommandData>(xml.children("command")); }

private:
    static plXml file() { return dataFile(key::squads_xml); }
    static Price priceOf(const plXml& price) { return {price.whole(), price.text("type")}; }
    static Rating ratingOf(const plXml& rating) { return {rating.number(), rating.number("max")}; }
};
