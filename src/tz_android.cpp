#include "tz_android.h"

#include "core/Scene.h"

void tz_android::onSetup() {}

void tz_android::onCreate()
{
    create<Scene>();
}
