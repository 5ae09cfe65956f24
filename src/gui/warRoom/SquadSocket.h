#pragma once

#include "gui/warRoom/SquadHolder.h"

/// One of the equipped fortress's battle positions. It takes squads of one category, and every change to what it holds
/// goes to the profile at once.
class SquadSocket : public SquadHolder {
    PL_DECLARE_CLASS(SquadSocket, SquadHolder);

public:
    void setup(int index);
    Point centre() const;

    /// A squad category, `anySquad` or `closedSocket`.
    void setLock(std::string_view category);
    /// Whether it would take the squad now.
    bool checkLock(int squadID) const;

    /// Takes what the profile holds for it, as after a change of fortress.
    void loadSocket();
    /// Displaces the squad that is there.
    void setToSquad(int squadID);
    void clearSocket();

private:
    void onShow() override;
    void displayLock(bool visible) { gate_->setVisible(visible && lock_ != anySquad); }
    void pressed(Point stagePoint) override;

    PL_METHOD(void, onHideSquadNode)(int squadID);
    PL_METHOD(void, onShowSquadNode)() { highlight_->stop().setVisible(false); }
    PL_METHOD(bool, onCheckWarroomNodes)() { return lock_ != closedSocket && isEmpty(); }

    int socketID_ = 0;
    std::string lock_;
    lmSceneNode* iconHolder_ = nullptr;
    plHandle<lmGpuSpriteNode> graphic_;
    lmGpuAnimatedSpriteNode* gate_ = nullptr;
    lmGpuAnimatedSpriteNode* highlight_ = nullptr;
};
