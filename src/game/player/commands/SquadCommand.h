#pragma once

#include "game/player/Command.h"
#include "playloom/core/plVariant.h"

/// What all commands share: they arm when their unit is switched on, and reload after each action.
class SquadCommand : public Command {
    PL_DECLARE_CLASS(SquadCommand, Command);

public:
    /// In milliseconds.
    struct Recharges {
        double switchMs;
        double reloadMs;
    };

    explicit SquadCommand(Recharges recharges) : recharges_(recharges) {}

protected:
    /// Every command hears every tap. Only that of the selected squad's current unit takes it, once it is ready.
    virtual bool takesTap() const { return squadSelected() && unitSelected() && ready() && !commandEnded(); }

    /// Starts the reload and lets the squad move on to its next unit.
    void finishAction();
    /// An empty id plays nothing.
    void playSound(plName id);

    void onCreate() override;

private:
    Recharges recharges_;
};
