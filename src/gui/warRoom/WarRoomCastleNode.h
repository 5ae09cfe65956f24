#pragma once

#include "gui/warRoom/WarRoomWidget.h"

/// One card of the fortress picker, which creates it.
class WarRoomCastleNode : public WarRoomWidget {
    PL_DECLARE_CLASS(WarRoomCastleNode, WarRoomWidget);

public:
    void setup(int index);
    /// A missing fortress leaves the card empty.
    void setCastle(const CastleData& castle);
    void select() { selection_->setVisible(true); }
    void deSelect() { selection_->setVisible(false); }

private:
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;
    PL_METHOD(void, onCastlePurchased)(int castleID);
    PL_METHOD(void, onCastleEquiped)(int castleID);

    std::optional<int> castleID_;
    lmSceneNode* iconHolder_ = nullptr;
    lmSceneNode* lock_ = nullptr;
    lmSceneNode* equippedMark_ = nullptr;
    lmSceneNode* selection_ = nullptr;
    plHandle<lmGpuAnimatedSpriteNode> graphic_;
};
