/*
 * Restacks the sortable elements by depth, either only those tagged since the last sort or the
 * whole roster. sort tries sortNewcomers first and falls back to sortAll when one of its
 * conditions fails. Both end in remember, which records the counters, the last ticket and the
 * layers that the next attempt is compared with. While checking is on, a short sort is repeated in
 * full and the layers are compared.
 */
#include "game/level/DepthOrder.h"

#include "game/Tags.h"
#include "game/level/LevelElement.h"
#include "lumaform/nodes/lmSceneNode.h"
#include "playloom/debug/Log.h"

#include <algorithm>
#include <iterator>

#ifdef NDEBUG
bool DepthOrder::checking = false;
#else
bool DepthOrder::checking = true;
#endif

std::vector<LevelElement*> DepthOrder::sorted(const std::vector<plElement*>& tagged)
{
    std::vector<LevelElement*> elements;
    elements.reserve(tagged.size());
    for (plElement* each : tagged)
        if (auto* element = each->as<LevelElement>())
            elements.push_back(element);
    // Stable, so that equal keys keep the roster's order, on which the short way relies as well.
    std::ranges::stable_sort(elements, {}, &LevelElement::depthKey);
    return elements;
}

void DepthOrder::sort()
{
    const plRoster<plElement*>& roster = plTagT::getObjects(tags::sortable);
    if (kept_ && sortNewcomers(roster)) {
        ++shortcuts_;
        if (checking)
            check();
        return;
    }
    sortAll(roster);
}

bool DepthOrder::sortNewcomers(const plRoster<plElement*>& roster)
{
    const std::vector<plElement*> tagged = roster.since(lastTicket_);
    // With 10 elements counted and 2 newcomers, the roster must hold 12. If one of the old ones
    // has left, it holds 11 and the whole sort has to run.
    if (roster.size() != count_ + tagged.size() || platform::Container::trackedMoves() != trackedMoves_ ||
        platform::Container::destroyed() != destroyed_ || LevelElement::depthKeyChanges() != keyChanges_)
        return false;
    const std::vector<LevelElement*> newcomers = sorted(tagged);
    // An equal key passes: the newcomer is later in the roster, so the whole sort would put it on
    // top too.
    if (!newcomers.empty() && count_ != 0 && newcomers.front()->depthKey() < front_)
        return false;
    // Read before the newcomers stack anything, so that their own stackings are not taken for
    // someone else's.
    const std::uint64_t before = platform::Container::stackings();
    lmRestacking restacking;
    for (LevelElement* element : newcomers) {
        element->onSorted();
        element->depthSorted();
    }
    // Having put the newcomers on top first changes nothing of what the whole sort makes of the layers.
    const bool untouched = std::ranges::all_of(
        layers_, [&](const platform::Container* layer) { return layer->stackedNoneBetween(stackings_, before); });
    if (!untouched)
        return false;
    // The earlier layers stay listed even if no newcomer touched them, because the elements sorted
    // before still lie there.
    std::vector<platform::Container*> stacked = layers_;
    for (platform::Container* layer : restacking.containers())
        if (std::ranges::find(stacked, layer) == stacked.end())
            stacked.push_back(layer);
    if (!newcomers.empty())
        front_ = newcomers.back()->depthKey();
    remember(roster, stacked);
    return true;
}

void DepthOrder::sortAll(const plRoster<plElement*>& roster)
{
    const std::vector<LevelElement*> elements = sorted(roster.since(plTicket{}));
    lmRestacking restacking;
    for (LevelElement* element : elements) {
        element->onSorted();
        element->depthSorted();
    }
    if (!elements.empty())
        front_ = elements.back()->depthKey();
    remember(roster, restacking.containers());
}

void DepthOrder::remember(const plRoster<plElement*>& roster, const std::vector<platform::Container*>& stacked)
{
    kept_ = true;
    count_ = roster.size();
    lastTicket_ = roster.lastTicket();
    stackings_ = platform::Container::stackings();
    trackedMoves_ = platform::Container::trackedMoves();
    destroyed_ = platform::Container::destroyed();
    keyChanges_ = LevelElement::depthKeyChanges();
    layers_ = stacked;
}

namespace {
std::vector<platform::DisplayObject*> stack(const platform::Container& layer)
{
    std::vector<platform::DisplayObject*> children;
    // Null children are left out, so that a gap does not count as a difference in order.
    std::ranges::copy_if(layer.children(), std::back_inserter(children), [](auto* child) { return child != nullptr; });
    return children;
}
} // namespace

void DepthOrder::check()
{
    // Copied first, because sortAll restacks these same containers and replaces layers_.
    std::vector<std::vector<platform::DisplayObject*>> before;
    for (const platform::Container* layer : layers_)
        before.push_back(stack(*layer));
    const std::vector<platform::Container*> layers = layers_;
    sortAll(plTagT::getObjects(tags::sortable));
    for (platform::Container* layer : layers_)
        if (std::ranges::find(layers, layer) == layers.end())
            pl::fault("the depth sort's short way missed a layer");
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (stack(*layers[i]) != before[i])
            pl::fault("the depth sort's short way stacked a layer otherwise than the whole sort");
}
