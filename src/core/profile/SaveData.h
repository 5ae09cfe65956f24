#pragma once

#include "playloom/utils/plRecord.h"

#include <cstdint>
#include <string>

/// Slots are numbered from 1.
inline constexpr int slotCount = 3;
inline constexpr int noSlot = 0;

/// The store that says which slots are in use and holds the sound settings for when no profile is chosen.
std::string indexStoreName();
std::string slotStoreName(int slot);

/// The totals of a slot's store. Reading them changes nothing, so they can be shown without choosing the profile.
struct SlotData {
    plRecord root;

    std::int64_t gold() const;
    /// All kinds of medal together.
    int badges() const;
};
