#pragma once

#include "playloom/utils/plRecord.h"

#include <cstdint>
#include <string>

/// Slots are numbered from 1.
inline constexpr int slotCount = 3;
inline constexpr int noSlot = 0;
/// The purse holds no more than this, and never less than nothing.
inline constexpr std::int64_t mostGold = 999'999'999;

/// The store that says which slots are in use and holds the sound settings for when no profile is chosen.
std::string indexStoreName();
std::string slotStoreName(int slot);

/// The totals of a slot's store. Reading them changes nothing, so they can be shown without choosing the profile.
/// Figures out of bounds, as in a store written by hand or damaged, read as the nearest that the game keeps.
struct SlotData {
    plRecord root;
    /// The slot's file is there but could not be read now, so `root` is empty and tells nothing of it.
    bool unreadable = false;

    std::int64_t gold() const;
    /// All kinds of medal together.
    int badges() const;
    /// Whether the store holds what a player has won: gold, a medal or a level won.
    bool holdsProgress() const;

    /// Writes each figure that is out of bounds as it reads, so that the next write keeps what the game showed.
    void keepInBounds() const;
};
