#pragma once

#include "core/data/CastleData.h"
#include "game/Messages.h"
#include "gui/Messages.h"

class SquadSocket;

/// What the pieces of the war room say to each other.
namespace msg {

PL_MESSAGE(CastlePurchased, void(int castleID));
PL_MESSAGE(CastleEquiped, void(int castleID));
PL_MESSAGE(SquadPurchase, void(int squadID));
PL_MESSAGE(UnitPurchase, void(int squadID));
PL_MESSAGE(SquadEquiped, void(int squadID));

/// The squad picker has nothing to list unless locked squads are shown.
PL_MESSAGE(ForceLocks, void());
PL_MESSAGE(DeselectUnits, void());
/// A socket was tapped.
PL_MESSAGE(SelectUnitNode, void(int squadID));
/// A socket has taken or lost the squad.
PL_MESSAGE(SetSquadNodeLock, void(int squadID, bool inUse));

/// A drag of the squad has begun, or ended.
PL_MESSAGE(HideSquadNode, void(int squadID));
PL_MESSAGE(ShowSquadNode, void(int squadID));
/// For a sound that has to outlive its sender.
PL_MESSAGE(WarroomScreenSoundPlay, void(plName sound, bool loop, plName soundLayer));

} // namespace msg

namespace key {

using SocketKey = plGlobal<SquadSocket*>;

inline SocketKey FooterSquad_[socketCount] = {
    SocketKey{"FooterSquad_0"}, SocketKey{"FooterSquad_1"}, SocketKey{"FooterSquad_2"}, SocketKey{"FooterSquad_3"},
    SocketKey{"FooterSquad_4"}, SocketKey{"FooterSquad_5"}, SocketKey{"FooterSquad_6"}, SocketKey{"FooterSquad_7"},
};

} // namespace key
