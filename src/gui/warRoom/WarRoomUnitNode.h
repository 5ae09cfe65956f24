#pragma once

#include "gui/warRoom/SquadHolder.h"

/// One card of the squad picker. A press selects its squad, and may go on to drag it to a socket.
class WarRoomUnitNode : public SquadHolder {
    PL_DECLARE_CLASS(WarRoomUnitNode, SquadHolder);

public:
    void setup(int index);
    /// `noSquad` leaves the card empty.
    void SetUnit(int squadID);
    void select() { selection_->setVisible(true); }
    void deSelect() { selection_->setVisible(false); }

private:
    void pressed(Point stagePoint) override;
    void choose();
    void setInUse(bool inUse);

    PL_METHOD(void, onSelectUnitNode)(int squadID);
    PL_METHOD(void, onDeselectUnits)() { deSelect(); }
    PL_METHOD(void, onSquadPurchase)(int squadID);
    PL_METHOD(void, onSetSquadNodeLock)(int squadID, bool inUse);
    PL_METHOD(void, onHideSquadNode)(int squadID);
    PL_METHOD(void, onShowSquadNode)(int squadID);

    /// Everything but the selection box.
    Control face_;
    lmSceneNode* iconHolder_ = nullptr;
    plHandle<lmGpuAnimatedSpriteNode> graphic_;
    lmSceneNode* lock_ = nullptr;
    lmSceneNode* selection_ = nullptr;
    /// The squad sits in a socket.
    bool inUse_ = false;
};
