/*
 * Gives an element its service hooks on request, one tool per handle, weighted below the default
 * so that they outlast ordinary tools during a release.
 */
#include "playloom/externals/ServiceHooks.h"

#include "playloom/plElement.h"

PL_DEFINE_CLASS(plTestFlightT);
PL_DEFINE_CLASS(plFlurryT);
PL_DEFINE_CLASS(plGameCenterT);

namespace {
constexpr double hookWeight = -0.56;
}

plTestFlightT& plElement::testFlight()
{
    return getTool<plTestFlightT>("testFlight", hookWeight);
}

plFlurryT& plElement::flurry()
{
    return getTool<plFlurryT>("flurry", hookWeight);
}

plGameCenterT& plElement::gamecenter()
{
    return getTool<plGameCenterT>("gamecenter", hookWeight);
}
