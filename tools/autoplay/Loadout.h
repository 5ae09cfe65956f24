#pragma once

#include "autoplay/Foe.h"
#include "autoplay/Hand.h"
#include "core/data/CastleData.h"
#include "core/data/SquadData.h"

namespace autoplay {

/// What the player wants to take into a battle.
struct Loadout {
    struct Berth {
        int squad = noSquad;
        int units = 0;
    };

    /// What narrows the choice.
    struct Wishes {
        /// Only the first fortress and the squads that cost nothing.
        bool startingGear = false;
        /// For the loot medal: this fortress, and no squad that does not earn its share.
        std::optional<int> cheapFortress;
    };

    int fortress = 0;
    std::array<Berth, socketCount> sockets;

    /// The best for the current level that the current profile owns or can pay for.
    static Loadout choose(const Wishes& wishes, const Dexterity& dexterity);
};

} // namespace autoplay
