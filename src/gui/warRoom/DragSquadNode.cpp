/*
 * Carries a squad's picture under the pointer: begin sets it up, moves go through moveTo, and the
 * release ends in letGo, which the two node classes answer differently. The pick-up happens at
 * most once, when the drag threshold is passed; a release without it counts as a plain press. A
 * drop looks for the nearest socket in reach and asks it whether it takes the squad.
 */
#include "gui/warRoom/DragSquadNode.h"

#include "gui/warRoom/SquadSocket.h"

PL_DEFINE_CLASS(DragGhost);
PL_DEFINE_CLASS(DragSquadNode);
PL_DEFINE_CLASS(DragSquadBarNode);

namespace {

/// A press becomes a drag beyond this, on either axis.
constexpr double dragThreshold = 30;
constexpr double dropRadius = 80;

Widget::Point pointerOnStage()
{
    return {plSceneT::stage().mouseX(), plSceneT::stage().mouseY()};
}

} // namespace

void DragGhost::begin(int squadID, Point stagePoint, bool dragable)
{
    squadID_ = squadID;
    dragable_ = dragable;
    piece("socket_squad_shadow").center().setScale(0.85).setAlpha(0.5);
    squadPicture(squadID).center().attach(*root().art);
    place(stagePoint);
    // Taken after place, so it is in design units, and the drag threshold is measured in those
    // rather than in stage units.
    start_ = position_;
}

bool DragGhost::drop()
{
    SquadSocket* nearest = nullptr;
    double least = dropRadius;
    for (const auto& socketKey : key::FooterSquad_) {
        SquadSocket* socket = globals().get(socketKey);
        if (!socket)
            continue;
        const double distance = std::hypot(position_.x - socket->centre().x, position_.y - socket->centre().y);
        // Strictly less, so a socket at exactly 80 is out of reach and the earlier of two equal
        // ones wins. With sockets at 70 and then 50, the second is taken.
        if (distance < least) {
            least = distance;
            nearest = socket;
        }
    }
    if (!nearest)
        return false;

    const bool accepted = nearest->checkLock(squadID_);
    if (accepted)
        nearest->setToSquad(squadID_);
    shout(msg::WarroomScreenSoundPlay, accepted ? plName("Squad_drop_pos") : "Squad_drop_neg", false, soundLayer::ui);
    return true;
}

void DragGhost::onCreate()
{
    listen();
    // Not a binding: a button under the lift may keep that event from the stage.
    pointerReleased_ = scene().stage().pointerReleased.connect([this] { end(); });
    if (globals().isTrue(key::TOUCH))
        touch().add(scene().stage(), "unitTouch").move();
    else
        $activate("mouseMover");
}

void DragGhost::onTouchMove(plTouchable&, const plInputEvent& event)
{
    if (event.primary)
        moveTo({event.stageX, event.stageY});
}

void DragGhost::$mouseMover_onUpdate()
{
    moveTo(pointerOnStage());
}

void DragGhost::moveTo(Point stagePoint)
{
    // The larger axis counts, not the diagonal: 25 across and 25 down gives 25, which is still a
    // press.
    const double carried = std::max(std::abs(position_.x - start_.x), std::abs(position_.y - start_.y));
    if (carried > dragThreshold && dragable_ && !displayed_) {
        // Set once and not taken back, so returning to the start does not turn the drag into a
        // press or run pickUp again.
        displayed_ = true;
        root().art->attach(layer::gui_drag);
        pickUp();
    }
    place(stagePoint);
}

void DragGhost::place(Point stagePoint)
{
    position_ = Scene::toDesign(layer::gui_drag, stagePoint);
    root().at(position_);
}

void DragGhost::end()
{
    // A ghost that is already released must not be let go a second time.
    if (released())
        return;
    // The mouse is only followed once a tick, and a quick hand lets go between two.
    place(pointerOnStage());
    letGo(displayed_);
    release();
}

void DragSquadNode::letGo(bool pickedUp)
{
    if (!pickedUp)
        return;
    shout(msg::ShowSquadNode, squadID_);
    drop();
}

void DragSquadBarNode::pickUp()
{
    // Emptied first, so that it lights up like the others.
    creator()->as<SquadSocket>()->clearSocket();
    shout(msg::HideSquadNode, squadID_);
}

void DragSquadBarNode::letGo(bool pickedUp)
{
    // Without a pick-up the socket was never emptied, so a plain press only has to move the
    // selection to this squad.
    if (!pickedUp) {
        shout(msg::DeselectUnits);
        shout(msg::SelectUnitNode, squadID_);
        return;
    }
    if (!drop())
        shout(msg::SetSquadNodeLock, squadID_, false);
    shout(msg::ShowSquadNode, squadID_);
}
