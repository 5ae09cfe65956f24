#include "core/Launcher.h"

#include "core/Scene.h"
#include "core/Settings.h"
#include "core/flow/Flow.h"
#include "core/profile/ProfileManager.h"
#include "core/sound/SoundLibrary.h"
#include "core/tutorial/Tutorial.h"
#include "playloom/pl.h"

PL_DEFINE_CLASS(Launcher);

void Launcher::onCreate()
{
    // Each needs those before it. This is also the order in which they hear a shout.
    pl::create<Scene>();
    pl::create<Settings>();
    pl::create<Tutorial>();
    pl::create<ProfileManager>();
    pl::create<SoundLibrary>();
    pl::create<Flow>();
    release();
}
