#pragma once

#include "playloom/plElement.h"

/// Whether a node plays, which is to say that it is in the state that steps it. Only what was playing when a pause
/// came plays again after it.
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
        resumes_ = false;
        if (std::exchange(playing_, false))
            node_.$deactivate(state_);
    }

    void pause()
    {
        const bool wasPlaying = playing_;
        stop();
        resumes_ = wasPlaying;
    }

    void resume()
    {
        if (std::exchange(resumes_, false))
            play();
    }

    /// For a recycled node, whose states have ended with its tools.
    void reset() { playing_ = resumes_ = false; }

private:
    plElement& node_;
    plName state_;
    bool playing_ = false;
    bool resumes_ = false;
};
