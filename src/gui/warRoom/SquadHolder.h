#pragma once

#include "gui/warRoom/WarRoomWidget.h"

/// A card or a socket: it holds a squad or none, and answers the press rather than the release, since that may be the
/// start of a drag.
class SquadHolder : public WarRoomWidget {
    PL_DECLARE_CLASS(SquadHolder, WarRoomWidget);

public:
    int squadID() const { return squadID_; }
    bool isEmpty() const { return squadID_ == noSquad; }

protected:
    void bindPress(lmShapeNode& area, plName name, int index);
    /// Comes only while a squad is held that the player may handle. The point is in pixels.
    virtual void pressed(Point stagePoint) = 0;

    int squadID_ = noSquad;

private:
    PL_METHOD(void, onTouchBegin)(plTouchable&, const plInputEvent& event) { press(event); }
    PL_METHOD(void, onMouseDown)(plClickable&, const plInputEvent& event) { press(event); }
    void press(const plInputEvent& event);
};
