/*
 * Creates scene nodes, lists them by id and passes the common offset on to them. Each creator goes
 * through createNode, which makes the node and has enter name and list it; the node takes itself
 * off the list when it is released or recycled. setNodeOffset and the nodes share settled_: the
 * tool sets it before a walk, and nodes clear it when they need another.
 */
#include "lumaform/plSceneT.h"

#include "lumaform/gpu/lmGpuParticleNode.h"
#include "lumaform/nodes/lmAnimatedSpriteNode.h"
#include "lumaform/nodes/lmWireframeNode.h"

#include <algorithm>

PL_DEFINE_CLASS(plSceneT);

template <class Kind>
Kind& plSceneT::createNode(plName id)
{
    // Created first, because enter may build an id from the new node's content or uid.
    auto& node = create<Kind>();
    enter(node, id);
    return node;
}

void plSceneT::enter(lmSceneNode& node, plName id)
{
    if (id.empty()) {
        const bool contentHasName = node.content() && !node.content()->name.empty();
        // The text is stored in the node before the id borrows it. Unnamed content and uid 7 give
        // "node_7".
        node.madeUpId_ = contentHasName ? node.content()->name : "node_" + pl::toText(node.uid());
        id = plName::borrow(node.madeUpId_);
    }
    node.nid_ = id;
    // The node is not listed yet, so a hit here is another one. The newcomer keeps its id but
    // stays off the list.
    if (get(id))
        log("duplicate scene node id:", id);
    else
        nodesWithIds_.push_back(&node);
}

lmSceneNode* plSceneT::get(plName id) const
{
    const auto found = std::ranges::find(nodesWithIds_, id, &lmSceneNode::nid);
    return found != nodesWithIds_.end() ? *found : nullptr;
}

void plSceneT::setNodeOffset(double x, double y)
{
    if (settled_ && x == nodeOffset_.x && y == nodeOffset_.y)
        return;
    // Stored before the whisper, as nodes read the offset while placing themselves.
    nodeOffset_ = {x, y};
    // Each node that is placed by more than its position and the offset undoes this as it is placed.
    settled_ = true;
    fastWhisper(msg::onUpdateOffset);
}

// The creators are defined here because the body of createNode is visible in this file alone.
lmGpuTransformNode& plSceneT::createGpuTransformNode(plName id)
{
    return createNode<lmGpuTransformNode>(id);
}

lmGpuSpriteNode& plSceneT::createGpuSpriteNode(plName id)
{
    return createNode<lmGpuSpriteNode>(id);
}

lmGpuTextNode& plSceneT::createGpuTextNode(plName id)
{
    return createNode<lmGpuTextNode>(id);
}

lmGpuAnimatedSpriteNode& plSceneT::createGpuAnimatedSpriteNode(plName id)
{
    return createNode<lmGpuAnimatedSpriteNode>(id);
}

lmGpuMotionPathSpriteNode& plSceneT::createGpuMotionPathSpriteNode(plName id)
{
    return createNode<lmGpuMotionPathSpriteNode>(id);
}

lmGpuParticleNode& plSceneT::createGpuParticleNode(plName id)
{
    return createNode<lmGpuParticleNode>(id);
}

lmTransformNode& plSceneT::createTransformNode(plName id)
{
    return createNode<lmTransformNode>(id);
}

lmShapeNode& plSceneT::createShapeNode(plName id)
{
    return createNode<lmShapeNode>(id);
}

lmSpriteNode& plSceneT::createSpriteNode(plName id)
{
    return createNode<lmSpriteNode>(id);
}

lmAnimatedSpriteNode& plSceneT::createAnimatedSpriteNode(plName id)
{
    return createNode<lmAnimatedSpriteNode>(id);
}

lmClipNode& plSceneT::createClipNode(plName id)
{
    return createNode<lmClipNode>(id);
}

// The header merely declares this node type; creating one needs the full type included above.
lmWireframeNode& plSceneT::createWireframeNode(plName id)
{
    return createNode<lmWireframeNode>(id);
}
