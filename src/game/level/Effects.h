#pragma once

#include "game/level/LevelElement.h"

/// A splat, a puff or a spark, which is gone when it has played once.
class VisualEffect : public LevelElement, public IRecyclable {
    PL_DECLARE_CLASS(VisualEffect, LevelElement);

public:
    VisualEffect& setup(const EffectOrder& order);

private:
    void onCreate() override;
    PL_METHOD(void, onAnimationEnd)() { release(); }
};

/// What is left of an element: it falls, and then lies there until the ground carries it off the screen.
class DeathEffect : public LevelElement {
    PL_DECLARE_CLASS(DeathEffect, LevelElement);

public:
    DeathEffect& setup(const LevelElement& dying, const DeathEffectOrder& order);

private:
    void onCreate() override;
};

/// The base of the wrecks that move by themselves.
class CustomDeathEffect : public LevelElement {
    PL_DECLARE_CLASS(CustomDeathEffect, LevelElement);

public:
    virtual void setup(const CustomDeathEffectOrder& order) = 0;
};

/// A piece of scenery behind the fight.
class Doodad : public LevelElement, public IRecyclable {
    PL_DECLARE_CLASS(Doodad, LevelElement);

public:
    static constexpr std::string_view atlas = "doodads";
    static void listAtlases(plAtlasList& atlases) { atlases.push_back(atlas); }

    Doodad& setup(std::string_view frameName);

private:
    void onCreate() override;
};
