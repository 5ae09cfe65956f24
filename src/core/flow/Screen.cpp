/*
 * Takes a screen from the request for its texture group to `build`, and unloads the group again if
 * asked to.
 */
#include "core/flow/Screen.h"

PL_DEFINE_CLASS(Screen);

void Screen::loadGroup(plName group, Unload unload)
{
    // Set before loading starts, because the handlers compare against it.
    group_ = group;
    unload_ = unload;
    lmGpuTextureLibrary::loadTextureGroup(group);
}

void Screen::onTextureGroupLoaded(plName group)
{
    if (group == group_)
        lmGpuTextureLibrary::reportOnComplete(group);
}

void Screen::onTextureCreationComplete(plName report)
{
    if (report == group_)
        build();
}

void Screen::_release()
{
    Super::_release();
    if (unload_ == Unload::onRelease)
        lmGpuTextureLibrary::unloadTextureGroup(group_);
}
