#pragma once

#include "autoplay/Weapon.h"
#include "game/level/LevelElement.h"
#include "game/player/Squad.h"

namespace autoplay {

/// An enemy on the field.
struct Sighting {
    LevelElement* element;
    Foe foe;
};

/// A squad in a socket of the fortress.
struct Station {
    int socket;
    Squad* squad;
    Weapon weapon;

    int unitsOn() const;
};

/// The player's view of a running battle. It only reads, and what it hands out is good until time passes.
class Field {
public:
    /// In the order of their sockets. None before the battle has started.
    const std::vector<Station>& stations();
    std::vector<Sighting> enemies();
    /// Null when there is nothing to collect.
    static LevelElement* pile();

private:
    std::vector<Station> stations_;
    std::map<std::string_view, Foe> kinds_;
};

} // namespace autoplay
