/*
 * Keeps one socket of the squad bar in step with the profile and with the squad cards.
 * setToSquad() and clearSocket() make each change: they store it in the profile, announce it by
 * message and switch between squad picture and lock.
 */
#include "gui/warRoom/SquadSocket.h"

#include "gui/LowerBarPlacementGuide.h"
#include "gui/warRoom/DragSquadNode.h"

PL_DEFINE_CLASS(SquadSocket);

namespace {
constexpr Widget::Point gateCentre{0, -4};
}

void SquadSocket::setup(int index)
{
    listen();
    // Has to be stored before centre() is called below, which looks up the socket's place by it.
    socketID_ = index;
    squadID_ = profile().socketSquadID(index);
    globals().set(key::FooterSquad_[index], this);

    root().at(centre());
    iconHolder_ = &holder();
    piece("socket_squad_deselected", {}, "ui01").center();
    gate_ = &categoryIcon(&Category::gateFrame, gateCentre).center();
    highlight_ = &looks(piecesAtlas, {{"SquadRing", "SquadRing"}}).center().setVisible(false).attach(*root().art);
    highlight_->image().blendMode = platform::BlendMode::screen;
    bindPress(hitCircle(LowerBarPlacementGuide::socketRadius).center(), "socketTouch", index);
}

Widget::Point SquadSocket::centre() const
{
    return LowerBarPlacementGuide::marker(socketID_);
}

void SquadSocket::setLock(std::string_view category)
{
    lock_ = category;
    displayLock(true);
    if (const plName frame = Category::of(category).gateFrame; !frame.empty())
        gate_->gotoAndStop(frame);
}

bool SquadSocket::checkLock(int squadID) const
{
    // A tutorial that waits for one squad must not lose another to it.
    if (globals().get(key::tutorialSquadTarget) && !isEmpty())
        return false;
    return lock_ == anySquad || lock_ == profile().squadXML(squadID).category();
}

void SquadSocket::loadSocket()
{
    if (const int stored = profile().socketSquadID(socketID_); stored != noSquad)
        setToSquad(stored);
    else
        clearSocket();
}

void SquadSocket::setToSquad(int squadID)
{
    // Clearing first frees the former squad's card and removes its picture. The argument is a
    // copy, so it survives the reset of squadID_ when onShow() passes that in.
    if (!isEmpty())
        clearSocket();
    squadID_ = squadID;
    shout(msg::SquadEquiped, squadID);

    graphic_ = squadPicture(squadID).center().attach(*iconHolder_);
    shout(msg::SetSquadNodeLock, squadID, true);
    profile().socketSquad(socketID_, squadID);
    displayLock(false);
}

void SquadSocket::clearSocket()
{
    // Sent before squadID_ is reset, since the message must name the squad that is leaving.
    shout(msg::SetSquadNodeLock, squadID_, false);
    discard(graphic_);
    squadID_ = noSquad;
    profile().socketSquad(socketID_, noSquad);
    displayLock(true);
}

void SquadSocket::onShow()
{
    Super::onShow();
    if (!isEmpty())
        setToSquad(squadID_);
}

void SquadSocket::pressed(Point stagePoint)
{
    // A squad not yet purchased still starts a press, but one that cannot turn into a drag.
    create<DragSquadBarNode>().begin(squadID_, stagePoint, profile().squadPurchased(squadID_));
}

void SquadSocket::onHideSquadNode(int squadID)
{
    // Only sockets that would accept the dragged squad light up.
    if (checkLock(squadID))
        highlight_->setVisible(true).play("SquadRing");
}
