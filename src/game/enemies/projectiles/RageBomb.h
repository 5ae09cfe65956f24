#pragma once

#include "game/player/projectiles/ProjectileElement.h"
#include "playloom/core/plVariant.h"

/// The blast of an enemy that blows itself up. It harms only at first, and no shield puts it out.
class RageBomb final : public ExplosionProjectile {
    PL_DECLARE_CLASS(RageBomb, ExplosionProjectile);

public:
    struct Variant {
        std::string_view name;
        Damage damage;
    };

    static constexpr std::string_view atlas = "smallExplosion01";

    explicit RageBomb(const Variant& variant) : variant_(variant) {}

    static void listAtlases(plAtlasList& atlases) { atlases.push_back(atlas); }

    void setupProjectile(const Launch& launch) override;

private:
    void shrinkCollider() { collider().circle(0); }

    const Variant& variant_;
};

extern const plVariant<RageBomb> DartGoblin_Rage_Bomb, Glider_Rage_Bomb;
