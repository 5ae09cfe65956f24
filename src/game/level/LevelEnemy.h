#pragma once

#include "game/level/LevelElement.h"

/// An enemy whose figures are in enemies.xml, under its class name. It passes what happens to it on to its states.
class LevelEnemy : public LevelElement, public IRecyclable {
    PL_DECLARE_CLASS(LevelEnemy, LevelElement);

public:
    /// How dangerous it is, for the squads that aim at the strongest.
    int attackScore = 0;

protected:
    /// Writes the figures into the components. It comes first in `onCreate`, so that what follows can override them.
    void setup();

    void onStarted() override;

    PL_METHOD(virtual void, onInRange)() { $relay(msg::onInRange); }
    PL_METHOD(virtual void, onCloseRange)() { $relay(msg::onCloseRange); }
    PL_METHOD(virtual void, onAtTargetRange)() { $relay(msg::onAtTargetRange); }
    PL_METHOD(virtual void, onCreatureMoving)() { $relay(msg::onCreatureMoving); }
    PL_METHOD(virtual void, onCreatureStopped)() { $relay(msg::onCreatureStopped); }
    PL_METHOD(virtual void, onAnimationEnd)(plName animation) { $relay(msg::onAnimationEnd, animation); }
    PL_METHOD(virtual void, onAnimationLoop)(plName animation) { $relay(msg::onAnimationLoop, animation); }
};
