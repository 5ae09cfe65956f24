/*
 * Loads the weapon when a command is created and reloads it after each action, with both recharge
 * times set before the first recharge starts.
 */
#include "game/player/commands/SquadCommand.h"

#include "core/SoundLayers.h"
#include "playloom/tools/plSoundT.h"

PL_DEFINE_CLASS(SquadCommand);

void SquadCommand::finishAction()
{
    rechargeReload();
    endCommandAction();
}

void SquadCommand::playSound(plName id)
{
    if (!id.empty())
        sound().play(id, false, soundLayer::ui);
}

void SquadCommand::onCreate()
{
    listen();
    weapon().setSwitchRecharge(recharges_.switchMs);
    weapon().setReloadRecharge(recharges_.reloadMs);
    rechargeSwitch();
}
