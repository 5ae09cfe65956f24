#pragma once

#include "playloom/plTool.h"
#include "playloom/tools/helpers/plSound.h"
#include "playloom/tools/helpers/plSoundLayer.h"

/// Plays registered sounds for its element. They pause with the tool and end with the element. The registry, the
/// layers and the master volume are shared by the whole application.
class plSoundT : public plTool {
    PL_DECLARE_CLASS(plSoundT, plTool);

public:
    /// Answers the sound that the id has afterwards: a taken id keeps its first.
    static const platform::Sound& add(const platform::Sound& sound, plName id);
    static void remove(plName id);

    /// Null when the id is not registered or no channel is free. An empty layer name means no layer.
    plSound* play(plName id, bool loop = false, plName layer = {});
    plSound* playAt(plName id, double startMs, plName layer = {});
    /// Ends every sound played through this tool.
    void stop();

    static plSoundLayer& layer(plName name);

    /// The master volume, which a mute leaves as it is.
    static double volume();
    static void setVolume(double volume);
    static void mute();
    static void unMute();
    static bool muted();

private:
    void onPause() override { whisper(msg::pause); }
    void onResume() override { whisper(msg::resume); }

    plSound* start(plName id, double startMs, bool loop, plName layer);
};
