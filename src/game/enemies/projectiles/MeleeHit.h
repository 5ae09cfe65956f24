#pragma once

#include "game/player/projectiles/ProjectileElement.h"
#include "playloom/core/plVariant.h"

/// A blow: an unseen patch of harm in front of whoever struck it. One that misses lies there until the ground carries
/// it into the fortress.
class MeleeHit final : public StaticProjectile {
    PL_DECLARE_CLASS(MeleeHit, StaticProjectile);

public:
    struct Variant {
        std::string_view name;
        Damage damage;
        int pierce;
        double radius = 20;
    };

    explicit MeleeHit(const Variant& variant) : variant_(variant) {}

    void setupProjectile(const Launch& launch) override;

private:
    const Variant& variant_;
};

extern const plVariant<MeleeHit> ClobberfiendStandard_Melee, ClobberfiendArmored_Melee, ClobberfiendHeavyArmored_Melee,
    ClobberKingStandard_Melee, ClobberKingArmored_Melee, GorehornGreater_Melee;
