#pragma once

#include "game/enemies/Combatant.h"

/// An enemy of wood or stone. It does not flinch, but shows its animation "damaged" from half health on.
class Construction : public Combatant {
    PL_DECLARE_CLASS(Construction, Combatant);

public:
    /// What nearly all of them shoot with.
    static constexpr EnemyBallistics siegeBow{
        .vxStart = 600, .vxRand = 20, .gravityStart = 350, .gravityBonus = 150, .gravityRand = 20};

protected:
    /// Plays "idle", unless the damage shows already.
    void showIntact(bool loop = true);

    void onPreCreate() override;
    PL_METHOD(virtual void, onTakeDamage)();
    PL_METHOD(virtual void, $damaged_onEnter)() { actor().play("damaged"); }
};

/// A building. It never moves, and lets out the troops that its trigger holds when the fortress has come close.
class Structure : public Construction {
    PL_DECLARE_CLASS(Structure, Construction);

protected:
    /// Leaves the animation "destroyed" as a ruin.
    void collapse(plName sound, double fps = 12);

    void onStart() override { $activate("idle"); }

private:
    void onCloseRange() override;
};
