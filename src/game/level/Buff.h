#pragma once

#include "game/level/LevelElement.h"

/// A timed effect that hangs on its host, which owns it. When the host goes first, `onEndBuff` does not run.
class Buff : public LevelElement {
    PL_DECLARE_CLASS(Buff, LevelElement);

public:
    /// Applies the effect.
    virtual void setup(double amount) = 0;
    void endBuff();

protected:
    LevelElement& host() const { return *creator()->as<LevelElement>(); }
    /// With 20 ms or less, the buff lasts as long as its host.
    void setBuffDuration(double milliseconds);

    /// Undoes the effect.
    virtual void onEndBuff() {}
};
