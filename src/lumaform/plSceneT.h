#pragma once

#include "lumaform/gpu/lmGpuAnimatedSpriteNode.h"
#include "lumaform/gpu/lmGpuMotionPathSpriteNode.h"
#include "lumaform/gpu/lmGpuTextNode.h"
#include "lumaform/gpu/lmGpuTransformNode.h"
#include "lumaform/lmGpuScene.h"
#include "lumaform/lmScene.h"
#include "lumaform/nodes/lmShapeNode.h"
#include "lumaform/nodes/lmSpriteNode.h"
#include "lumaform/nodes/lmTransformNode.h"
#include "playloom/plTool.h"
#include "playloom/tools/helpers/plProperty.h"

class lmAnimatedSpriteNode;
class lmWireframeNode;

/// Makes and owns an element's scene nodes, finds them by id, and moves them all together by one offset.
class plSceneT : public plTool, public IRecyclable {
    PL_DECLARE_CLASS(plSceneT, plTool);

public:
    /// The first live node to be given an id holds it; a second is logged and can only be reached by its reference.
    lmGpuTransformNode& createGpuTransformNode(plName id);
    lmGpuSpriteNode& createGpuSpriteNode(plName id = {});
    lmGpuTextNode& createGpuTextNode(plName id = {});
    lmGpuAnimatedSpriteNode& createGpuAnimatedSpriteNode(plName id = {});
    lmGpuMotionPathSpriteNode& createGpuMotionPathSpriteNode(plName id = {});
    lmGpuParticleNode& createGpuParticleNode(plName id = {});

    lmTransformNode& createTransformNode(plName id);
    lmShapeNode& createShapeNode(plName id = {});
    lmSpriteNode& createSpriteNode(plName id = {});
    lmAnimatedSpriteNode& createAnimatedSpriteNode(plName id = {});
    lmClipNode& createClipNode(plName id = {});
    lmWireframeNode& createWireframeNode(plName id = {});

    /// Null when no live node holds the id, or one of another kind does.
    lmSceneNode* get(plName id) const;

    template <class Kind>
    Kind* get(plName id) const
    {
        lmSceneNode* node = get(id);
        return node ? node->as<Kind>() : nullptr;
    }

    /// Added to the position of every node, on both lists.
    double nodeOffsetX() const { return nodeOffset_.x; }
    double nodeOffsetY() const { return nodeOffset_.y; }
    void setNodeOffsetX(double x) { setNodeOffset(x, nodeOffset_.y); }
    void setNodeOffsetY(double y) { setNodeOffset(nodeOffset_.x, y); }
    /// Places every node again, unless the offset is the one they were last placed with and none of them has changed
    /// in a way that placing would see since then.
    void setNodeOffset(double x, double y);

    static lmLayerNode* layer(plName name) { return lmScene::getLayer(name); }
    static lmGpuLayerNode* gpuLayer(plName name) { return lmGpuScene::getLayer(name); }
    static lmLayerNode& createLayerNode(plName name, double weight = 0) { return lmScene::setupLayer(name, weight); }
    static lmGpuLayerNode& createGpuLayerNode(plName name, double weight = 0)
    {
        return lmGpuScene::setupLayer(name, weight);
    }

    static platform::Stage& stage() { return lmScene::stage(); }
    /// In pixels.
    static int stageWidth() { return stage().stageWidth(); }
    static int stageHeight() { return stage().stageHeight(); }
    static std::string_view orientation() { return lmScene::orientation(); }
    static double dpi() { return lmScene::dpi(); }
    static double deviceWidth() { return lmScene::deviceWidth(); }
    static double deviceHeight() { return lmScene::deviceHeight(); }
    static double screenSize() { return lmScene::screenSize(); }

private:
    friend class lmSceneNode;

    template <class Kind>
    Kind& createNode(plName id);
    void enter(lmSceneNode& node, plName id);

    /// On creation rather than on recycling, since an element may still move after its release.
    void onCreate() override
    {
        nodeOffset_ = {};
        settled_ = false;
    }

    /// For a node that has come, gone or changed so that placing it again would move it.
    void unsettle() { settled_ = false; }

    platform::Point nodeOffset_;
    /// Every node stands where the offset puts it, and would stay there if it were placed again with the same offset.
    /// Elements that stand still place their nodes on every tick, and each walk over them reaches into memory that
    /// nothing else of theirs needs on that tick.
    bool settled_ = false;
    std::vector<lmSceneNode*> nodesWithIds_;
};

/// For `tween().add(scene(), "slide").prop(property::nodeOffsetX, from, to)`.
namespace property {
inline constexpr auto nodeOffsetX = plProperty::of<&plSceneT::nodeOffsetX, &plSceneT::setNodeOffsetX>("nodeOffsetX");
inline constexpr auto nodeOffsetY = plProperty::of<&plSceneT::nodeOffsetY, &plSceneT::setNodeOffsetY>("nodeOffsetY");
} // namespace property
