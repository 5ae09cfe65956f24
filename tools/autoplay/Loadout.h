#pragma once

#include "autoplay/Foe.h"
#include "autoplay/Hand.h"
#include "autoplay/Taste.h"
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
        /// The kind of squad to field wherever one fits and can be paid for.
        std::optional<Taste> favour;
        /// By squad id, in how many battles the player has fielded it: of the squads of its taste, it tries the new.
        const std::map<int, int>* fielded = nullptr;
        /// How many of the sockets that squads of the taste fit are kept for them.
        int keptSockets = socketCount;
        /// Shops as someone new to the game: the newest fortress as soon as it can be paid for, then squads in the
        /// order that the war room lists them, then more units, leaving a socket empty when the purse is.
        bool newcomer = false;
    };

    int fortress = 0;
    std::array<Berth, socketCount> sockets;

    /// The best for the current level that the current profile owns or can pay for.
    static Loadout choose(const Wishes& wishes, const Dexterity& dexterity);
};

} // namespace autoplay
