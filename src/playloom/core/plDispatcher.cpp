#include "playloom/core/plDispatcher.h"

#include "playloom/core/plAppLocal.h"

#include <deque>

namespace {

struct Subscriptions {
    /// A deque, because a handler may subscribe a new slot while another slot's roster is being walked.
    std::deque<plRoster<plDispatcher::Listener>> bySlot;
    std::uint64_t lastTicket = 0;
    std::vector<std::function<void(const plShoutEvent&)>> observers;

    plRoster<plDispatcher::Listener>& at(std::uint32_t slot)
    {
        if (slot >= bySlot.size())
            bySlot.resize(slot + 1);
        return bySlot[slot];
    }
};

plAppLocal<Subscriptions> subscriptions;

} // namespace

plTicket plDispatcher::subscribe(plObject& object, const plMethodTable& methods)
{
    const plTicket ticket{++subscriptions->lastTicket};
    for (const auto slot : methods.broadcastSlots())
        subscriptions->at(slot).add({&object, methods.at(slot)}, ticket);
    return ticket;
}

void plDispatcher::unsubscribe(plTicket ticket, const plMethodTable& methods)
{
    for (const auto slot : methods.broadcastSlots())
        subscriptions->at(slot).remove(ticket);
}

const plRoster<plDispatcher::Listener>& plDispatcher::listeners(const plSelectorBase& handler)
{
    return subscriptions->at(handler.slot);
}

void plDispatcher::observe(std::function<void(const plShoutEvent&)> observer)
{
    subscriptions->observers.push_back(std::move(observer));
}

bool plDispatcher::observed()
{
    return !subscriptions->observers.empty();
}

void plDispatcher::report(const plShoutEvent& event)
{
    for (const auto& observer : subscriptions->observers)
        observer(event);
}
