#pragma once

#include "playloom/plTool.h"
#include "playloom/tools/helpers/plState.h"

#include <vector>

/// An element's state machines: any number of groups, each with at most one current state. A state is a name, and
/// its behaviour is the element's methods named after it, such as `$walk_onEnter`.
///
/// Pausing the tool holds every state where it is: each stays current and keeps its place in the order of the clocks,
/// but gets no ticks until the resume, and neither its `onExit` nor its `onEnter` runs for the pause. A state entered
/// during the hold waits with the others.
class plStatesT : public plTool {
    PL_DECLARE_CLASS(plStatesT, plTool);

public:
    static constexpr plName mainGroup = "main";

    /// What is known of a state or a group.
    struct Entry {
        /// False for a state that was never entered, or a group none of whose states was.
        bool everEntered = false;
        /// A current state's own name, a group's current state, or empty.
        plName current;

        explicit operator bool() const { return !current.empty(); }
    };

    /// Leaves the group's current state and enters this one; if it is current already, only `onReactivate` runs.
    /// Null when the state was left again by its own `onEnter`.
    plState* activate(plName state);
    /// Leaves the state, or the group's current one, and empties the group's queue.
    void deactivate(plName stateOrGroup);

    /// For a pause: leaves the group's current state in a replay (see plReplay), so that its `onExit` runs but
    /// nothing that it asks for happens. The group keeps its queue, and the state its places on the clocks. Answers
    /// the state, or empty when there was none.
    plName interrupt(plName group);
    /// For the resume: enters the state that `interrupt` left again, in a replay, so that its `onEnter` runs and
    /// finds everything as it was, and the state takes up its places on the clocks again. Once another state of the
    /// group has been entered meanwhile, the element has moved on: that one stays, and nothing is entered. Answers
    /// whether it was a replay.
    bool reenter(plName state);

    void queue(plName state);
    /// Enters the first queued state, or else the group's default: the first that was ever entered.
    void next(plName group = mainGroup);

    /// Must come before the state is first entered or queued, which would put it in `main`.
    void group(plName state, plName group);
    void defaultState(plName state, plName group);

    Entry entry(plName stateOrGroup) const;

    template <class... Parameters>
    void relay(const plSelector<void(Parameters...)>& event, plArgument<Parameters>... arguments)
    {
        for (plObject* live : createdObjects())
            static_cast<plState*>(live)->relay(event, arguments...);
    }

private:
    struct Group {
        plName name;
        plName defaultState;
        /// Still names the old state while that runs its `onExit`.
        plName shownState;
        plState* current = nullptr;
        /// Left by `interrupt`, for `reenter`.
        plState* parked = nullptr;
        std::vector<plName> queue;
    };

    struct State {
        plName name;
        std::size_t group = 0;
        bool everEntered = false;
    };

    plState* enter(plName state);
    void leave(plName stateOrGroup);
    void onPreRelease() override;
    void onPause() override;
    void onResume() override;

    State* findState(plName name);
    Group* findGroup(plName name);
    /// Puts a state that has no group yet into `groupIfNew`.
    State& enrol(plName state, plName groupIfNew);
    plState* liveState(std::size_t group, plName state) const;

    /// State methods can lengthen both, so no reference into them is kept across a call.
    std::vector<Group> groups_;
    std::vector<State> states_;
};
