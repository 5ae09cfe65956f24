/*
 * Losing the focus must silence the sound layers, and selecting a profile, which applies the mute
 * settings, must not bring them back until the host is active again.
 */
#include "core/Settings.h"
#include "core/SoundLayers.h"
#include "core/profile/Messages.h"
#include "core/profile/ProfileManager.h"
#include "core/sound/SoundLibrary.h"
#include "playloom/tools/plSoundT.h"
#include "support/EngineTest.h"

using Focus = EngineTest;

TEST_F(Focus, TheGameStaysSilentInTheBackgroundWhenProfileSelectAppliesTheSettings)
{
    pl::create<Settings>();
    pl::create<ProfileManager>();
    pl::create<SoundLibrary>();

    // The order matters: the settings are applied while the host is already inactive.
    host.deactivated.emit();
    pl::shout(msg::SelectProfile, noSlot);
    for (const plName name : {soundLayer::music, soundLayer::ui, soundLayer::enemies})
        EXPECT_TRUE(plSoundT::layer(name).muted()) << name.text();

    host.activated.emit();
    EXPECT_FALSE(plSoundT::layer(soundLayer::music).muted());
}
