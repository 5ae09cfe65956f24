#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// A display object that shows others, the last on top.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// Makes `child` the topmost child, taking it from its former parent. Adding an ancestor throws.
    void addChild(DisplayObject& child);

    /// Makes a new topmost child that lives exactly as long as this container.
    template <class T, class... Args>
    T& createChild(Args&&... args)
    {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& created = *child;
        owned_.push_back(std::move(child));
        addChild(created);
        return created;
    }

    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);

    /// Back to front.
    const std::vector<DisplayObject*>& children() const
    {
        closeGaps();
        return children_;
    }

    /// Whether `object` is this container or lies anywhere inside it.
    bool contains(const DisplayObject& object) const;

    /// Counts, over all containers, of the times a child went on top (also when it was on top already), of those
    /// times for tracked children, and of the containers destroyed. Each only grows.
    static std::uint64_t stackings() { return stackings_; }
    static std::uint64_t trackedMoves() { return trackedMoves_; }
    static std::uint64_t destroyed() { return destroyed_; }

    /// Whether none of its children last went on top after the count of `stackings` was `after` and before it passed
    /// `upTo`. Costs only the children that went on top after `after`, since the list runs in the order they did.
    bool stackedNoneBetween(std::uint64_t after, std::uint64_t upTo) const;

protected:
    void measure(Extent& extent, const Matrix& matrix) const override;
    void paint(Renderer& renderer, const DrawState& state) override;
    DisplayObject* pick(Point local) override;

private:
    /// Keeps the slots of children that left from being visited, and the list from being closed up under a walk.
    class Walk;

    // A child that leaves only empties its slot, so that clearing a layer of thousands takes no search and no shift
    // for each of them; the gaps are closed up together, once they are half the list or when the list is asked for.
    void closeGaps() const;

    mutable std::vector<DisplayObject*> children_;
    mutable std::size_t gaps_ = 0;
    mutable int walks_ = 0;
    std::vector<std::unique_ptr<DisplayObject>> owned_;

    // The display lists live on the main thread only.
    static inline std::uint64_t stackings_ = 0;
    static inline std::uint64_t trackedMoves_ = 0;
    static inline std::uint64_t destroyed_ = 0;
};

} // namespace platform
