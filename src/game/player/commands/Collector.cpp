// The collectors, who pick up piles of loot.
#include "game/gobs/Collectable.h"
#include "game/player/Creature.h"
#include "game/player/commands/SquadCommand.h"

#include <cmath>

namespace {

class CollectingCommand : public SquadCommand {
    PL_CLASS(CollectingCommand, SquadCommand);

public:
    using SquadCommand::SquadCommand;

protected:
    static LevelElement* oldestPile()
    {
        for (plElement* tagged : plTagT::getObjects(tags::collectable))
            if (auto* pile = tagged->as<LevelElement>(); pile && pile->alive())
                return pile;
        return nullptr;
    }

    /// A pile holds the fortress wherever it lies, so none is ever out of reach. Reach only decides whether it chinks.
    void collect(LevelElement& pile, Point from, double reach)
    {
        if (std::hypot(pile.x - from.x, pile.y() - from.y) < reach)
            playSound("treasure_grab");
        pile.collectable().collected();
        finishAction();
    }
};

/// Picks up a pile at a tap, and may make more of it or less.
class Collector : public CollectingCommand {
    PL_CLASS(Collector, CollectingCommand);

public:
    struct Variant {
        std::string_view name;
        /// The fraction that is added to the pile lies between these.
        double leastBonus = 0;
        double mostBonus = 0;
    };

    explicit Collector(const Variant& variant)
        : CollectingCommand({.switchMs = 2000, .reloadMs = 1500}), variant_(variant)
    {
    }

private:
    PL_METHOD(void, onPlayerInteractionTap)(double x, double y)
    {
        if (LevelElement* pile = takesTap() ? oldestPile() : nullptr) {
            pile->enemy().lootBonus += rand(variant_.leastBonus, variant_.mostBonus);
            collect(*pile, {x, y}, pile->collectable().radius);
        }
    }

    const Variant& variant_;
};

/// Picks up a pile as soon as there is one.
class Collector_hunter : public CollectingCommand {
    PL_CLASS(Collector_hunter, CollectingCommand);

public:
    Collector_hunter() : CollectingCommand({.switchMs = 3000, .reloadMs = 3000}) {}

private:
    static constexpr double COLLECT_RADIUS = 300;

    void onRecharged() override { action().delayF(1, &Self::$activate, "autoFire"); }

    PL_METHOD(void, $autoFire_onUpdate)()
    {
        if (LevelElement* pile = oldestPile()) {
            collect(*pile, Creature::post, COLLECT_RADIUS);
            $deactivate("autoFire");
        }
    }
};

constexpr Collector::Variant collectors[] = {
    {.name = "Collector_standard"},
    {.name = "Collector_bonus", .leastBonus = 0.2, .mostBonus = 0.2},
    {.name = "Collector_gambler", .leastBonus = -0.25, .mostBonus = 0.5},
};

const plVariants<Collector> collectorClasses{collectors};

} // namespace
