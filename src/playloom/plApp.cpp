/*
 * Ties the managed objects to one root: construction sets the freeing of released objects to run
 * after an event, start brings up the scenes and the console around onSetup, and destruction
 * undoes it all.
 */
#include "playloom/plApp.h"

#include "lumaform/lmGpuScene.h"
#include "lumaform/lmScene.h"
#include "platform/Host.h"
#include "playloom/core/plAppLocal.h"
#include "playloom/core/plTime.h"
#include "playloom/debug/plConsole.h"
#include "playloom/externals/ServiceHooks.h"

#include <stdexcept>

plApp::plApp()
{
    if (that_)
        throw std::logic_error("multiple plApps created");
    that_ = this;
    platform::setAfterEvent(plFactory::freeReleasedObjects);
    platformWarnings_ = platform::Host::current().warned.connect([](const std::string& line) { pl::log(line); });
    plTime::start();
}

plApp::~plApp()
{
    platform::setAfterEvent({});
    plFactory::destroyAll();
    // The locals go after the objects, whose teardown may still read one, such as the uid counter.
    for (plAppLocalBase* local = plAppLocalBase::first_; local; local = local->next_)
        local->reset();
    that_ = nullptr;
}

void plApp::start()
{
    create<lmScene>();
    create<plConsole>();
    onSetup();
    // A short-lived element serves only to reach the service hook.
    auto& errand = create<plElement>();
    errand.testFlight().takeOff();
    errand.release();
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
