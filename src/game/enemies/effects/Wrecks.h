#pragma once

#include "game/level/Effects.h"

class plTweenable;

/// What the fliers leave: a picture that goes on moving, in the state "falling".
class FlyingWreck : public CustomDeathEffect {
    PL_DECLARE_CLASS(FlyingWreck, CustomDeathEffect);

protected:
    /// The pivot is the point of the frames that stands at the wreck's position.
    void appear(const CustomDeathEffectOrder& order, std::string_view atlas, plName animation, double fps, Point pivot);
};

/// A glider that drops out of the sky and fades.
class DeathEffect_Glider final : public FlyingWreck {
    PL_DECLARE_CLASS(DeathEffect_Glider, FlyingWreck);

public:
    static constexpr std::string_view atlas = "glider_standard";
    static constexpr Point pivot{56, 84};

    void setup(const CustomDeathEffectOrder& order) override;

private:
    void onPause() override;
    void onResume() override;

    PL_METHOD(void, $falling_onUpdate)();
    PL_METHOD(void, $falling_onExit)();

    plHandle<plTweenable> fade_;
};

/// An airship that drifts on, sinks and blows apart.
class DeathEffect_Dirigible final : public FlyingWreck {
    PL_DECLARE_CLASS(DeathEffect_Dirigible, FlyingWreck);

public:
    static constexpr std::string_view atlas = "dirigible_standard";
    static constexpr std::string_view explosionAtlas = "smallExplosion01";
    /// The living airship shares it, or the wreck would jump.
    static constexpr Point pivot{145, 140};

    void setup(const CustomDeathEffectOrder& order) override;

private:
    void spawnSplosion();

    PL_METHOD(void, $falling_onUpdate)();
};
