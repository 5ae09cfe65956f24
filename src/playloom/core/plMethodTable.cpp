#include "playloom/core/plMethodTable.h"

#include <algorithm>

void plMethodTable::add(std::string_view name, plSelectorBase& selector, plAnyMethod method)
{
    if (name.starts_with('$')) {
        auto& byEvent = addState(plName::intern(name.substr(1, name.rfind("_on") - 1))).byEvent;
        std::erase_if(byEvent, [&](const auto& inherited) { return inherited.first == &selector; });
        byEvent.emplace_back(&selector, method);
        return;
    }

    // Shared by every application, as the tables are: see plAppLocal.h.
    static std::uint32_t lastSlot = 0;
    if (selector.slot == 0)
        selector.slot = ++lastSlot;
    if (selector.broadcast && !at(selector.slot))
        broadcastSlots_.push_back(selector.slot);
    bySlot_.resize(std::max<std::size_t>(bySlot_.size(), selector.slot + 1));
    bySlot_[selector.slot] = method;
}

plStateMethods& plMethodTable::addState(plName state)
{
    const auto known = std::ranges::find(states_, state, &plStateMethods::state);
    return known != states_.end() ? *known : states_.emplace_back(plStateMethods{state, {}});
}

const plStateMethods* plMethodTable::findState(plName state) const
{
    const auto known = std::ranges::find(states_, state, &plStateMethods::state);
    return known != states_.end() ? &*known : nullptr;
}
