#pragma once

#include "platform/Random.h"

/// A paused battle element leaves the state it is in and enters it again at the resume, so that its exit and its
/// entry both run; but it stays where it was in that state, as though the pause had never been. So whatever those two
/// ask for while they run is either done already (by the first entry) or still to come (from the state itself): while
/// a replay runs, no state is entered or left, no delayed call is made or cancelled, no message is shouted, no sound
/// or tween is started, no animation is started or stopped, nothing is fired and nothing is placed, and the random
/// sequence is left where it was.
class plReplay {
public:
    /// A replay for as long as it lives. Like what it keeps of the random sequence, it cannot be copied.
    class Scope {
    public:
        Scope();
        ~Scope();

    private:
        platform::RandomAside random_;
    };

    /// Whether the request being made comes from a replay, and so must change nothing.
    static bool running();
};
