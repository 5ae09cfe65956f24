#pragma once

#include "game/gobs/Collider.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

/// The shapes of a crowd sorted by their left edges, so that a shot is tested only against those that reach across
/// its own width and height. It finds exactly the hit that testing every shape in turn would find first.
class ShapeIndex {
public:
    /// Takes the shapes by their place in the list, which is the order in which they are to be hit.
    void build(const std::vector<PlacedShape>& shapes);

    /// The first shape in the list that overlaps `shot` and that `counts`.
    std::optional<std::size_t> firstHit(const PlacedShape& shot, const std::function<bool(std::size_t)>& counts) const;

private:
    /// What a shot needs to pass a shape over without reading it: its extent across and up, unbounded up where that
    /// is not a number.
    struct Span {
        double left;
        double right;
        double top;
        double bottom;
        std::uint32_t index;
    };

    const std::vector<PlacedShape>* shapes_ = nullptr;
    std::vector<Span> byLeft_;
    /// Those whose edges are not numbers, which are tested against every shot.
    std::vector<std::uint32_t> unplaced_;
    double widest_ = 0;
    double farthest_ = 0;
    double farthestUp_ = 0;
};
