#pragma once

#include "playloom/core/plRoster.h"

#include <cstdint>
#include <utility>
#include <vector>

class LevelElement;
class plElement;

namespace platform {
class Container;
}

/// The depth sort of the battlefield: every sortable element, in ascending order of depth offset and then y (equal
/// keys in the order in which they became sortable), puts its sprites on top of their layers, so that the last is
/// drawn in front.
///
/// It remembers how its last sort left the layers, so that a spawn in front of all that was sorted costs only the
/// newcomers: when since then nothing sorted has left, moved off its key or been moved to another place in a layer,
/// no layer has been destroyed, and the layers that the sort stacked have gained nothing but what the newcomers
/// stack now, putting the newcomers on top leaves every layer exactly as the whole sort would.
class DepthOrder {
public:
    void sort();

    /// Whether each sort that takes the short way is checked against the whole sort, which is then done as well.
    /// A mismatch is a fault. On by default where assertions are.
    static bool checking;
    /// How many sorts have taken the short way. Only grows.
    static std::uint64_t shortcuts() { return shortcuts_; }

private:
    using Key = std::pair<double, double>;

    /// The level elements among `tagged`, in the order of their keys.
    static std::vector<LevelElement*> sorted(const std::vector<plElement*>& tagged);
    bool sortNewcomers(const plRoster<plElement*>& roster);
    void sortAll(const plRoster<plElement*>& roster);
    void check();
    void remember(const plRoster<plElement*>& roster, const std::vector<platform::Container*>& stacked);

    static inline std::uint64_t shortcuts_ = 0;

    bool kept_ = false;
    std::size_t count_ = 0;
    plTicket lastTicket_{};
    Key front_{};
    std::uint64_t stackings_ = 0;
    std::uint64_t trackedMoves_ = 0;
    std::uint64_t destroyed_ = 0;
    std::uint64_t keyChanges_ = 0;
    /// The containers that sprites of the sorted elements were stacked on.
    std::vector<platform::Container*> layers_;
};
