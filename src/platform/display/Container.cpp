/*
 * Keeps a list of children that tolerates changes while it is being measured, painted or
 * hit-tested. Removal empties a slot instead of shifting the list, and every traversal goes
 * through a `Walk`, which skips empty slots and holds off compaction through `walks_`. Adding
 * always appends, so list order, drawing order and the ascending `stacked_` counts agree.
 */
#include "platform/display/Container.h"

#include <stdexcept>

namespace platform {

class Container::Walk {
public:
    explicit Walk(const Container& container) : container_(container), end_(container.children_.size())
    {
        ++container_.walks_;
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() { --container_.walks_; }

    /// The children listed when the walk began that are still there, back to front.
    template <class Visit>
    void forward(Visit visit) const
    {
        // Goes by index because a visit may add children and reallocate the vector. `end_` was
        // fixed at the start, so children appended meanwhile are not visited.
        for (std::size_t slot = 0; slot < end_; ++slot)
            if (DisplayObject* child = container_.children_[slot])
                visit(*child);
    }

    /// The same from the front, until `visit` gives something.
    template <class Visit>
    DisplayObject* backward(Visit visit) const
    {
        for (std::size_t slot = end_; slot-- > 0;)
            if (DisplayObject* child = container_.children_[slot])
                if (DisplayObject* found = visit(*child))
                    return found;
        return nullptr;
    }

private:
    const Container& container_;
    std::size_t end_;
};

// `owned_` is destroyed after this body. By then its objects have a null `parent_` and do not call
// back into the dying container.
Container::~Container()
{
    ++destroyed_;
    for (DisplayObject* child : children_)
        if (child)
            child->parent_ = nullptr;
}

void Container::addChild(DisplayObject& child)
{
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &child)
            throw std::logic_error("a display object cannot lie inside itself");
    }
    // Counted before the early return, so putting the topmost child on top again still renews its
    // `stacked_`.
    child.stacked_ = ++stackings_;
    if (child.parent_ == this && child.slot_ + 1 == children_.size())
        return;
    if (child.tracked_)
        ++trackedMoves_;
    // Must precede reading the size: if the child leaves this same container, the list may be
    // closed up and become shorter.
    child.removeFromParent();
    child.slot_ = children_.size();
    children_.push_back(&child);
    child.parent_ = this;
}

void Container::removeChild(DisplayObject& child)
{
    if (child.parent_ != this)
        return;
    children_[child.slot_] = nullptr;
    child.parent_ = nullptr;
    // With four slots the second removal gives 4 > 4 and leaves the gaps; the third gives 6 > 4
    // and closes them.
    if (++gaps_ * 2 > children_.size())
        closeGaps();
}

void Container::closeGaps() const
{
    // Moving slots under a walk would make it skip or repeat children. The gaps stay counted, so a
    // later call can close them.
    if (gaps_ == 0 || walks_ != 0)
        return;
    std::size_t kept = 0;
    for (DisplayObject* child : children_) {
        if (child) {
            child->slot_ = kept;
            children_[kept++] = child;
        }
    }
    children_.resize(kept);
    gaps_ = 0;
}

bool Container::stackedNoneBetween(std::uint64_t after, std::uint64_t upTo) const
{
    // Counts ascend along the list, so the first child from the back within `upTo` is the latest
    // one that matters. With counts 3, 7, 9 and the range 4 to 8, it passes over 9, finds 7 and
    // returns false.
    for (std::size_t slot = children_.size(); slot-- > 0;) {
        if (const DisplayObject* child = children_[slot]; child && child->stacked_ <= upTo)
            return child->stacked_ <= after;
    }
    return true;
}

bool Container::contains(const DisplayObject& object) const
{
    return &object == this || (object.parent_ && contains(*object.parent_));
}

void Container::measure(Extent& extent, const Matrix& matrix) const
{
    Walk(*this).forward([&](const DisplayObject& child) { child.measure(extent, matrix * child.transform()); });
}

void Container::paint(Renderer& renderer, const DrawState& state)
{
    // Has to come before the walk, which would itself block it.
    closeGaps();
    Walk(*this).forward([&](DisplayObject& child) { child.draw(renderer, state); });
}

DisplayObject* Container::pick(Point local)
{
    return Walk(*this).backward([&](DisplayObject& child) { return child.hitTest(local); });
}

} // namespace platform
