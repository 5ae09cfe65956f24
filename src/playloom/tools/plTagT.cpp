/*
 * Records each tag twice, as a mark in the element's own tool and as an entry in a roster shared
 * by the application. The mark holds the ticket that takes the entry out again, and `clear` goes
 * through `remove`, so both records stay in step.
 */
#include "playloom/tools/plTagT.h"

#include "playloom/core/plAppLocal.h"

#include <algorithm>
#include <unordered_map>

PL_DEFINE_CLASS(plTagT);

namespace {
plAppLocal<std::unordered_map<plName, plRoster<plElement*>>> registry;
}

plTagT& plElement::tag()
{
    return getTool<plTagT>("tag", -0.44);
}

void plTagT::add(plName tag)
{
    if (!check(tag) && !released() && element()->answers())
        marks_.push_back({tag, (*registry)[tag].add(element())});
}

bool plTagT::check(plName tag) const
{
    return std::ranges::find(marks_, tag, &Mark::tag) != marks_.end();
}

void plTagT::remove(plName tag)
{
    const auto mark = std::ranges::find(marks_, tag, &Mark::tag);
    if (mark == marks_.end())
        return;
    (*registry)[tag].remove(mark->ticket);
    marks_.erase(mark);
}

void plTagT::clear()
{
    while (!marks_.empty())
        remove(marks_.back().tag);
}

const plRoster<plElement*>& plTagT::getObjects(plName tag)
{
    // Asking for an unknown tag creates its empty roster.
    return (*registry)[tag];
}
