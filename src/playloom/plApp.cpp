#include "playloom/plApp.h"

#include "lumaform/lmGpuScene.h"
#include "lumaform/lmScene.h"
#include "platform/Clock.h"
#include "playloom/core/plAppLocal.h"
#include "playloom/core/plTime.h"

#include <stdexcept>

plApp::plApp()
{
    if (that_)
        throw std::logic_error("multiple plApps created");
    that_ = this;
    platform::setAfterEvent(plFactory::freeReleasedObjects);
    plTime::start();
}

plApp::~plApp()
{
    platform::setAfterEvent({});
    plFactory::destroyAll();
    for (plAppLocalBase* local = plAppLocalBase::first_; local; local = local->next_)
        local->reset();
    that_ = nullptr;
}

void plApp::start()
{
    create<lmScene>();
    onSetup();
    create<lmGpuScene>();
}

void plApp::gpuReady()
{
    that_->onCreate();
}

void plApp::releaseCreatedObjects(const plClass& ofClass)
{
    plFactory::root().releaseCreatedObjects(ofClass);
}
