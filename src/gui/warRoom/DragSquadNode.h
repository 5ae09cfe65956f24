#pragma once

#include "gui/warRoom/WarRoomWidget.h"

/// Follows one press on a card or a socket until it ends. Once the press has moved far enough to be a drag, the ghost
/// shows the squad under the pointer, to drop it into the socket where the player lets go.
class DragGhost : public WarRoomWidget {
    PL_DECLARE_CLASS(DragGhost, WarRoomWidget);

public:
    /// The point is in pixels. A press that is not `dragable` never shows the squad.
    void begin(int squadID, Point stagePoint, bool dragable);

protected:
    /// The squad has left its place and hangs under the pointer.
    virtual void pickUp() = 0;
    virtual void letGo(bool pickedUp) = 0;

    /// Offers the squad to the nearest socket. False when none is near.
    bool drop();

    int squadID_ = noSquad;

private:
    void onCreate() override;
    PL_METHOD(void, onTouchMove)(plTouchable& binding, const plInputEvent& event);
    PL_METHOD(void, $mouseMover_onUpdate)();
    /// The release of a press goes to whichever window has the focus by then.
    PL_METHOD(void, onSuspendPauseGame)() { end(); }

    void moveTo(Point stagePoint);
    void place(Point stagePoint);
    void end();

    platform::Subscription pointerReleased_;
    Point start_;
    Point position_;
    bool dragable_ = false;
    bool displayed_ = false;
};

/// A press on a card.
class DragSquadNode : public DragGhost {
    PL_DECLARE_CLASS(DragSquadNode, DragGhost);

private:
    void pickUp() override { shout(msg::HideSquadNode, squadID_); }
    void letGo(bool pickedUp) override;
};

/// A press on a socket, which creates it. A squad that is picked up and not dropped into a socket stays behind.
class DragSquadBarNode : public DragGhost {
    PL_DECLARE_CLASS(DragSquadBarNode, DragGhost);

private:
    void pickUp() override;
    void letGo(bool pickedUp) override;
};
