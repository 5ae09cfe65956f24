#pragma once

#include "core/data/DataView.h"

#include <string_view>

/// The one currency that the purse holds.
inline constexpr std::string_view goldCurrency = "gold";

struct Price {
    int amount = 0;
    std::string_view currency;
};

/// What has to be done before a fortress or a squad can be bought.
struct UnlockRule {
    enum class Condition { none, badges, levelCompletion };

    Condition condition = Condition::none;
    int badges = 0;
    std::string_view mapId;
    std::string_view levelId;
};

/// What fortresses and squads have in common: both are unlocked, bought, and take a share of the loot.
struct WareData : DataView {
    int id() const { return xml.whole("id"); }
    std::string_view title() const { return xml["title"].text(); }
    /// The stem of its frames' names, which end in "_on", "_off" and, for a squad, "_overlit".
    std::string_view icon() const { return xml["icon"].text(); }
    /// The fraction of a battle's loot that it costs.
    double upkeep() const { return xml["upkeep"].number(); }
    UnlockRule unlock() const;
};

/// Whether a fortress, squad or map is part of this installation: it exists, and so does the content pack it names.
bool isPresent(const DataView& entry);
