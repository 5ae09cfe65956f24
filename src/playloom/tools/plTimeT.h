/*
 * Offers the shared clocks to an element's code through static calls that each forward to
 * `plTime`, so the tool declares no data of its own and a reading does not depend on which element
 * asks.
 */
#pragma once

#include "playloom/core/plTime.h"
#include "playloom/plTool.h"

/// An element's read-only view of the clocks.
class plTimeT : public plTool, public IRecyclable {
    PL_DECLARE_CLASS(plTimeT, plTool);

public:
    static double deltaT() { return plTime::deltaT(); }
    static double deltaTS() { return plTime::deltaTS(); }
    static double realDeltaT() { return plTime::realDeltaT(); }
    static double instantDeltaT() { return plTime::instantDeltaT(); }
    static double instantRealDeltaT() { return plTime::instantRealDeltaT(); }
    static double fixedDeltaT() { return plTime::fixedDeltaT(); }
    static double fixedDeltaTS() { return plTime::fixedDeltaTS(); }
};
