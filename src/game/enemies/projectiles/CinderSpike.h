#pragma once

#include "game/player/projectiles/ProjectileElement.h"

/// A spike that bursts out of the ground, stands for a moment and sinks again. It harms all that time, and no shield
/// breaks it.
class Elemental_Cinder_Spike final : public ProjectileElement {
    PL_DECLARE_CLASS(Elemental_Cinder_Spike, ProjectileElement);

public:
    static void listAtlases(plAtlasList& atlases);

    void setupProjectile(const Launch& launch) override;

private:
    void onCreate() override;
    PL_METHOD(void, onAnimationEnd)(plName animation) { $relay(msg::onAnimationEnd, animation); }

    PL_METHOD(void, $raising_onEnter)() { actor().play("rise", false); }
    PL_METHOD(void, $raising_onAnimationEnd)();
    PL_METHOD(void, $lowering_onEnter)() { actor().play("lower", false); }
    PL_METHOD(void, $lowering_onAnimationEnd)() { delayRelease(); }
};
