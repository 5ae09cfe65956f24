// The healers, who mend the fortress.
#include "game/player/Creature.h"
#include "game/player/commands/SquadCommand.h"

namespace {

constexpr EffectOrder glow{.atlas = "healBuff",
                           .at = {Creature::post.x + 150, Creature::post.y - 130},
                           .stationary = true,
                           .scale = {2.5, 1.5}};

/// A squad that mends the fortress: each heal restores a share of its full health, under a glow over it.
class HealingCommand : public SquadCommand {
    PL_CLASS(HealingCommand, SquadCommand);

public:
    struct Variant {
        std::string_view name;
        /// The share of the fortress's full health that one heal restores.
        double healAmount;
        /// To arm, and between heals.
        double rechargeMs;
    };

    explicit HealingCommand(const Variant& variant)
        : SquadCommand({variant.rechargeMs, variant.rechargeMs}), healAmount_(variant.healAmount)
    {
    }

    static void listAtlases(plAtlasList& atlases) { atlases.push_back(glow.atlas); }

protected:
    void castHeal()
    {
        shout(msg::HealCreature, Creature::current()->entity().maxHealth * healAmount_);
        shout(msg::SpawnEffect, glow);
        finishAction();
    }

private:
    double healAmount_;
};

/// Heals at a tap anywhere on the field.
class Healer : public HealingCommand {
    PL_CLASS(Healer, HealingCommand);

public:
    using HealingCommand::HealingCommand;

private:
    PL_METHOD(void, onPlayerInteractionTap)()
    {
        if (takesTap())
            castHeal();
    }
};

/// Heals by itself after every recharge.
class ChantHealer : public HealingCommand {
    PL_CLASS(ChantHealer, HealingCommand);

public:
    using HealingCommand::HealingCommand;

private:
    void onRecharged() override { action().delayF(1, &Self::castHeal); }
};

constexpr Healer::Variant healers[] = {
    {.name = "Healer_standard", .healAmount = 0.012, .rechargeMs = 30000},
    {.name = "Healer_standard_II", .healAmount = 0.025, .rechargeMs = 30000},
    {.name = "Healer_standard_III", .healAmount = 0.04, .rechargeMs = 30000},
    {.name = "Healer_standard_IV", .healAmount = 0.055, .rechargeMs = 30000},
};

constexpr ChantHealer::Variant chantHealers[] = {
    {.name = "ChantHealer_standard", .healAmount = 0.01, .rechargeMs = 30000},
    {.name = "ChantHealer_standard_II", .healAmount = 0.01, .rechargeMs = 14000},
    {.name = "ChantHealer_standard_III", .healAmount = 0.01, .rechargeMs = 8500},
    {.name = "ChantHealer_standard_IV", .healAmount = 0.01, .rechargeMs = 6000},
};

const plVariants<Healer> healerClasses{healers};
const plVariants<ChantHealer> chantHealerClasses{chantHealers};

} // namespace
