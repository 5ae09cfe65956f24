/*
 * Keeps a node's wanted position apart from its display object and writes the combined place into
 * that object. The setters store a value, and placeX and placeY then add the tool's offset and,
 * for a centred node, take off half the size. New content and centring unsettle the tool, so that
 * its next setNodeOffset places the nodes again even at an unchanged offset. _create ties the node
 * to its tool; _release and _recycle untie it, then detach and drop the content.
 */
#include "lumaform/nodes/lmSceneNode.h"

#include "lumaform/plSceneT.h"

#include <algorithm>

PL_DEFINE_CLASS(lmSceneNode);

void lmSceneNode::setContent(std::unique_ptr<platform::DisplayObject> content)
{
    // Read before the move below, which leaves the parameter null.
    content_ = content.get();
    ownedContent_ = std::move(content);
    unsettleTool();
}

// Must not be given the object this node owns, since the reset destroys that one.
void lmSceneNode::borrowContent(platform::DisplayObject* content)
{
    content_ = content;
    ownedContent_.reset();
    unsettleTool();
}

lmSceneNode& lmSceneNode::setX(double x)
{
    x_ = x;
    if (content_)
        placeX();
    return *this;
}

lmSceneNode& lmSceneNode::setY(double y)
{
    y_ = y;
    if (content_)
        placeY();
    return *this;
}

lmSceneNode& lmSceneNode::setScaleX(double scale)
{
    scaleX_ = scale;
    // The refresh matters for a centred node: scaling changes the drawn width, and with it the
    // half that placeX takes off.
    return write(&platform::DisplayObject::scaleX, scale).refresh();
}

lmSceneNode& lmSceneNode::setScaleY(double scale)
{
    scaleY_ = scale;
    return write(&platform::DisplayObject::scaleY, scale).refresh();
}

lmSceneNode& lmSceneNode::setWidth(double width)
{
    if (content_)
        content_->setWidth(width);
    return refresh();
}

lmSceneNode& lmSceneNode::setHeight(double height)
{
    if (content_)
        content_->setHeight(height);
    return refresh();
}

lmSceneNode& lmSceneNode::center()
{
    centered_ = true;
    unsettleTool();
    return refresh();
}

lmSceneNode& lmSceneNode::refresh()
{
    return at(x_, y_);
}

lmSceneNode& lmSceneNode::attach(plName layerName)
{
    if (lmSceneNode* layer = findLayer(layerName))
        return attach(*layer);
    pl::fault("no layer", layerName, "for node", nid_);
    return *this;
}

lmSceneNode& lmSceneNode::attach(lmSceneNode& parentNode)
{
    if (auto* container = dynamic_cast<platform::Container*>(parentNode.content_))
        return attach(*container);
    // A released parent has lost its content, so failing to attach to it is expected and stays
    // silent.
    if (!parentNode.released())
        pl::fault("node", parentNode.nid_, "cannot hold node", nid_);
    return *this;
}

void lmSceneNode::addChild(platform::DisplayObject& child)
{
    if (auto* container = dynamic_cast<platform::Container*>(content_))
        container->addChild(child);
}

lmSceneNode& lmSceneNode::attach(platform::Container& container)
{
    if (content_)
        container.addChild(*content_);
    return *this;
}

void lmRestacking::note(platform::DisplayObject& content)
{
    content.track();
    if (platform::Container* container = content.parent();
        container && std::ranges::find(containers_, container) == containers_.end())
        containers_.push_back(container);
}

lmSceneNode& lmSceneNode::bringToFront()
{
    if (content_ && lmRestacking::open_)
        lmRestacking::open_->note(*content_);
    return parent() ? attach(*parent()) : *this;
}

lmSceneNode& lmSceneNode::detach()
{
    if (content_)
        content_->removeFromParent();
    return *this;
}

platform::Point lmSceneNode::nodeOffset() const
{
    return tool_ ? tool_->nodeOffset_ : platform::Point{};
}

void lmSceneNode::placeX()
{
    // With x 100, an offset of 10 and a centred width of 40, the content goes to 100 + 10 - 20 =
    // 90.
    content_->x = x_ + nodeOffset().x - (centered_ ? content_->width() / 2 : 0);
}

void lmSceneNode::placeY()
{
    content_->y = y_ + nodeOffset().y - (centered_ ? content_->height() / 2 : 0);
}

lmSceneNode* lmSceneNode::findLayer(plName name) const
{
    return lmScene::getLayer(name);
}

plElement* lmSceneNode::owner() const
{
    return tool_ ? tool_->element() : nullptr;
}

void lmSceneNode::onUpdateOffset()
{
    refresh();
    // setNodeOffset has marked the tool settled before this runs, so unsettling here lasts and the
    // next call places the nodes again.
    if (tool_ && !placedByOffsetAlone())
        tool_->unsettle();
}

void lmSceneNode::unsettleTool()
{
    if (tool_)
        tool_->unsettle();
}

void lmSceneNode::_create()
{
    // A pooled node may have been moved after its release.
    forgetPlace();
    tool_ = creator()->as<plSceneT>();
    // A new node stands where nothing has placed it yet.
    unsettleTool();
    Super::_create();
}

void lmSceneNode::_release()
{
    leaveTool();
    Super::_release();
    // Detaching needs content_, so it comes before the drop.
    detach().dropContent();
}

void lmSceneNode::_recycle()
{
    leaveTool();
    Super::_recycle();
    detach().dropContent();
}

void lmSceneNode::leaveTool()
{
    // Must come before the exchange, which clears tool_. With tool_ null, a second call, as from
    // _recycle after _release, leaves the tool alone.
    unsettleTool();
    if (plSceneT* tool = std::exchange(tool_, nullptr))
        std::erase(tool->nodesWithIds_, this);
    nid_ = {};
    forgetPlace();
}

void lmSceneNode::forgetPlace()
{
    x_ = y_ = 0;
    // Its new content starts unscaled, and so must what it says of it.
    scaleX_ = scaleY_ = 1;
    centered_ = false;
}
