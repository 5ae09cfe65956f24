#pragma once

#include "playloom/plElement.h"

/// Whether a node plays, which is to say that it is in the state that steps it. A pause holds that state where it
/// is among the clocks, so the node steps again in the same order after it.
class lmPlayback {
public:
    lmPlayback(plElement& node, plName state) : node_(node), state_(state) {}

    bool playing() const { return playing_; }

    void play()
    {
        if (!std::exchange(playing_, true))
            node_.$activate(state_);
    }

    void stop()
    {
        if (std::exchange(playing_, false))
            node_.$deactivate(state_);
    }

    void pause() { node_.state().pause(); }
    void resume() { node_.state().resume(); }

    /// For a recycled node, whose states have ended with its tools.
    void reset() { playing_ = false; }

private:
    plElement& node_;
    plName state_;
    bool playing_ = false;
};
