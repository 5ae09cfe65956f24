#include "playloom/tools/helpers/plSoundLayer.h"

#include "playloom/pl.h"

// Stores a layer's volume and mute flag, and shouts so that playing sounds recompute theirs.
void plSoundLayer::setVolume(double volume)
{
    volume_ = volume;
    if (!muted_)
        pl::shout(msg::RefreshSoundTransforms);
}

void plSoundLayer::setMuted(bool muted)
{
    muted_ = muted;
    pl::shout(msg::RefreshSoundTransforms);
}
