/*
 * Shows one squad of the picker as a card and keeps it current through messages. SetUnit refills
 * it from the profile; messages about purchase, socketing and dragging then act on it only if they
 * name its squad. A press creates the drag node, then selects the squad.
 */
#include "gui/warRoom/WarRoomUnitNode.h"

#include "gui/warRoom/DragSquadNode.h"

PL_DEFINE_CLASS(WarRoomUnitNode);

namespace {
constexpr WarRoomWidget::CardGrid cards{.columns = 5, .first = {130, 630}, .pitch = {176, 160}};
constexpr Widget::Rect hit{15, 15, 150, 150};
constexpr double inUseAlpha = 0.3;
} // namespace

void WarRoomUnitNode::setup(int index)
{
    listen();
    root().at(cards.place(index));

    lmShapeNode& area = hitArea({hit.width, hit.height}).at(hit.x, hit.y);
    bindPress(area, "unitTouch", index);
    lmGpuSceneNode& art = holder();
    face_ = {art, area};

    piece("socket_squad_inner").attach(art);
    iconHolder_ = &holder({26, 30}).attach(art);
    lock_ = &piece("node_squad_locked", {20, 20}).attach(art);
    piece("socket_squad_outer_deselected").attach(art);
    selection_ = &piece("socket_squad_active");
}

void WarRoomUnitNode::SetUnit(int squadID)
{
    squadID_ = squadID;
    // The old icon and selection go first, so that a card left empty keeps neither.
    discard(graphic_);
    deSelect();
    face_.setVisible(!isEmpty());
    if (isEmpty())
        return;

    graphic_ = wareIcon(squadArt(squadID), profile().squadPurchased(squadID));
    if (graphic_)
        graphic_->attach(*iconHolder_);
    // A drag may have hidden the icon of the squad that was here before.
    iconHolder_->setVisible(true);
    lock_->setVisible(!profile().squadUnlocked(squadID));
    setInUse(profile().squadSocketed(squadID));
}

void WarRoomUnitNode::pressed(Point stagePoint)
{
    // Only a squad that is bought, in no socket and not already hidden by a drag may be dragged;
    // the press still selects the others.
    const bool mayDrag = profile().squadPurchased(squadID_) && !inUse_ && iconHolder_->visible();
    create<DragSquadNode>().begin(squadID_, stagePoint, mayDrag);
    choose();
}

void WarRoomUnitNode::choose()
{
    playTapSound();
    // This card hears the message too, so its own selection has to come after it.
    shout(msg::DeselectUnits);
    select();
    shout(msg::SquadSelected, squadID_, nullptr);
}

void WarRoomUnitNode::setInUse(bool inUse)
{
    inUse_ = inUse;
    iconHolder_->setAlpha(inUse ? inUseAlpha : 1);
}

void WarRoomUnitNode::onSelectUnitNode(int squadID)
{
    if (squadID == squadID_)
        choose();
}

void WarRoomUnitNode::onSquadPurchase(int squadID)
{
    if (squadID == squadID_ && graphic_)
        graphic_->gotoAndStop("icon_on");
}

void WarRoomUnitNode::onSetSquadNodeLock(int squadID, bool inUse)
{
    if (squadID == squadID_)
        setInUse(inUse);
}

void WarRoomUnitNode::onHideSquadNode(int squadID)
{
    if (squadID == squadID_)
        iconHolder_->setVisible(false);
}

void WarRoomUnitNode::onShowSquadNode(int squadID)
{
    if (squadID == squadID_)
        iconHolder_->setVisible(true);
}
