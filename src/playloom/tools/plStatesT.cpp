/*
 * Runs an element's named states in groups, each with at most one current state. A state is taken
 * out of `current` before its exit runs, because its methods may call back into this tool and
 * enter, leave or queue others. `activate`, `deactivate`, `queue` and `next` start nothing during
 * a replay. `interrupt` parks a group's current state, and `reenter` either brings that same
 * object back or discards it.
 */
#include "playloom/tools/plStatesT.h"

#include "playloom/core/plReplay.h"
#include "playloom/plElement.h"

#include <algorithm>

PL_DEFINE_CLASS(plStatesT);

plStatesT& plElement::state()
{
    return getTool<plStatesT>("state", -0.2);
}

plState* plStatesT::activate(plName state)
{
    if (plReplay::running()) {
        // A replay enters nothing, but a state that is current already is still answered.
        const State* known = findState(state);
        return known ? liveState(known->group, state) : nullptr;
    }
    return enter(state);
}

plState* plStatesT::enter(plName state)
{
    if (released() || !element()->answers())
        return nullptr;

    // The index is kept rather than a reference, since the exits below may enrol new groups and
    // move the vector.
    const std::size_t group = enrol(state, mainGroup).group;
    if (plState* live = liveState(group, state)) {
        live->restart();
        return live;
    }
    if (groups_[group].defaultState.empty())
        groups_[group].defaultState = state;

    // An `onExit` may itself enter a state of this group, or release the element.
    while (plState* previous = std::exchange(groups_[group].current, nullptr))
        previous->deactivate();
    if (released())
        return nullptr;

    auto& live = create<plState>();
    // Looked up afresh, as an exit may have lengthened `states_` since the state was enrolled.
    findState(state)->everEntered = true;
    groups_[group].shownState = state;
    // Set before `activate`, so that the state's `onEnter` finds it current and can leave it or
    // enter another.
    groups_[group].current = &live;
    live.activate(*element(), state, paused());
    // Looked up again instead of answering `live`: if "walk" enters "run" from its `onEnter`,
    // `shownState` is "run" by now and the answer is null.
    return liveState(group, state);
}

void plStatesT::deactivate(plName stateOrGroup)
{
    if (!plReplay::running())
        leave(stateOrGroup);
}

plName plStatesT::interrupt(plName groupName)
{
    Group* group = findGroup(groupName);
    if (!group || !group->current)
        return {};
    const plName state = group->shownState;
    // A group parks one state at most, so one left over from an earlier interrupt is discarded.
    if (plState* earlier = std::exchange(group->parked, nullptr))
        earlier->discard();
    group->shownState = {};
    plState* live = std::exchange(group->current, nullptr);
    // The last use of `group` has to come before `park`, since state code can enrol a group and
    // leave the pointer dangling.
    group->parked = live;
    const plReplay::Scope replay;
    live->park();
    return state;
}

bool plStatesT::reenter(plName state)
{
    const State* known = findState(state);
    if (!known) {
        activate(state);
        return false;
    }
    const std::size_t group = known->group;
    // Taken out up front: each path below either discards the parked state or makes it current.
    plState* parked = std::exchange(groups_[group].parked, nullptr);
    // If "walk" was interrupted and "run" entered since, "walk" is discarded and "run" stays.
    if (groups_[group].current) {
        if (parked)
            parked->discard();
        return false;
    }
    // Nothing fitting is parked, so this is an ordinary entry with all its effects, and the answer
    // is false.
    if (!parked || parked->name() != state) {
        if (parked)
            parked->discard();
        activate(state);
        return false;
    }
    groups_[group].shownState = state;
    groups_[group].current = parked;
    {
        const plReplay::Scope replay;
        parked->unpark(paused());
    }
    return true;
}

void plStatesT::leave(plName stateOrGroup)
{
    const auto found = std::ranges::find_if(groups_, [stateOrGroup](const Group& group) {
        return group.current && (group.name == stateOrGroup || group.shownState == stateOrGroup);
    });
    if (found == groups_.end())
        return;

    // The exit below can lengthen `groups_` and invalidate `found`, so the queue is reached by
    // index afterwards.
    const auto group = static_cast<std::size_t>(found - groups_.begin());
    found->shownState = {};
    std::exchange(found->current, nullptr)->deactivate();
    // Cleared after the exit, so states that the exit itself queued are dropped too.
    groups_[group].queue.clear();
}

void plStatesT::queue(plName state)
{
    if (plReplay::running())
        return;
    const std::size_t group = enrol(state, mainGroup).group;
    groups_[group].queue.push_back(state);
}

void plStatesT::next(plName groupName)
{
    if (plReplay::running())
        return;
    Group* group = findGroup(groupName);
    if (group && !group->queue.empty()) {
        const plName first = group->queue.front();
        // Removed before it is entered, so a `next` called from its `onEnter` takes the following
        // one.
        group->queue.erase(group->queue.begin());
        enter(first);
    } else if (group && !group->defaultState.empty()) {
        enter(group->defaultState);
    } else {
        log("group", groupName, "has no default state set");
    }
}

void plStatesT::group(plName state, plName group)
{
    if (findState(state))
        log("cannot change state", state, "group more than once");
    else
        enrol(state, group);
}

void plStatesT::defaultState(plName state, plName groupName)
{
    // A new state joins the group asked for, while a known one stays where it is: asking for
    // "walk" of group "legs" as the default of "arms" only logs.
    const std::size_t index = enrol(state, groupName).group;
    Group& group = groups_[index];
    if (group.name == groupName)
        group.defaultState = state;
    else
        log("cannot make state", state, "the default in group", groupName, "since it is in group", group.name);
}

plStatesT::Entry plStatesT::entry(plName stateOrGroup) const
{
    Entry entry;
    for (const State& state : states_) {
        const Group& group = groups_[state.group];
        // A state's name wins over a group's: this match returns at once, whereas a group match
        // only notes its result and lets the loop go on.
        if (state.name == stateOrGroup)
            return {state.everEntered, liveState(state.group, state.name) ? state.name : plName()};
        if (group.name == stateOrGroup && state.everEntered)
            entry = {true, group.shownState};
    }
    return entry;
}

void plStatesT::onPreRelease()
{
    // Counted by index and read anew at each step, so the loop holds even if a state's code adds a
    // group.
    for (std::size_t group = 0; group < groups_.size(); ++group) {
        if (plState* live = std::exchange(groups_[group].current, nullptr))
            live->sendRelease();
        if (plState* parked = std::exchange(groups_[group].parked, nullptr))
            parked->discard();
    }
}

void plStatesT::onPause()
{
    // Only current states need the hold; one entered during it is told through `paused()` in
    // `enter`.
    for (const Group& group : groups_)
        if (group.current)
            group.current->hold(true);
}

void plStatesT::onResume()
{
    for (const Group& group : groups_)
        if (group.current)
            group.current->hold(false);
}

plStatesT::State* plStatesT::findState(plName name)
{
    const auto found = std::ranges::find(states_, name, &State::name);
    return found != states_.end() ? &*found : nullptr;
}

plStatesT::Group* plStatesT::findGroup(plName name)
{
    const auto found = std::ranges::find(groups_, name, &Group::name);
    return found != groups_.end() ? &*found : nullptr;
}

plStatesT::State& plStatesT::enrol(plName state, plName groupIfNew)
{
    if (State* known = findState(state))
        return *known;
    const Group* group = findGroup(groupIfNew);
    if (!group)
        group = &groups_.emplace_back(Group{.name = groupIfNew});
    // The group is stored as its position, which stays right when `groups_` grows and moves: 0 for
    // the first enrolled, 1 for the next.
    return states_.emplace_back(State{state, static_cast<std::size_t>(group - groups_.data())});
}

plState* plStatesT::liveState(std::size_t group, plName state) const
{
    // During an exit started by `enter`, `shownState` still matches but `current` is null already,
    // so the old state does not count as live.
    return groups_[group].shownState == state ? groups_[group].current : nullptr;
}
