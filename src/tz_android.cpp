/*
 * Switches on lost-context handling during setup and creates the Launcher afterwards.
 */
#include "tz_android.h"

#include "core/Launcher.h"
#include "lumaform/lmGpuScene.h"

void tz_android::onSetup()
{
    lmGpuScene::setHandleLostContext(true);
}

void tz_android::onCreate()
{
    create<Launcher>();
}
