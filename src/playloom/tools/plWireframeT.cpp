/*
 * Builds placeholder nodes through the element's scene tool and attaches each to the layer of its
 * kind. `onCreate` makes the layers and `createNode` reaches them by name, so a new kind needs a
 * layer called "wire_" plus that kind.
 */
#include "playloom/tools/plWireframeT.h"

#include "lumaform/plSceneT.h"
#include "playloom/tools/plMouseT.h"

PL_DEFINE_CLASS(plWireframeT);

using Type = lmWireframeNode::Type;

plWireframeT& plElement::wire()
{
    return getTool<plWireframeT>("wire", -0.58);
}

void plWireframeT::onCreate()
{
    plSceneT::createLayerNode("wire_area", 10000.1).center();
    plSceneT::createLayerNode("wire_text", 10000.2).center();
    plSceneT::createLayerNode("wire_button", 10000.3).center().enableInput();
    plSceneT::createLayerNode("wire_signal", 10000.4).center();
}

platform::Rect plWireframeT::prect(double x, double y, double width, double height)
{
    const double stageWidth = plSceneT::stageWidth();
    const double stageHeight = plSceneT::stageHeight();
    // The origin moves from the top left to the middle: on a stage of 800 by 600, `prect(0, 0, 1,
    // 1)` gives x -400, y -300, width 800 and height 600.
    return {(x - 0.5) * stageWidth, (y - 0.5) * stageHeight, width * stageWidth, height * stageHeight};
}

lmWireframeNode& plWireframeT::area(const platform::Rect& rect, plName name)
{
    auto& node = createNode("area", name);
    return node.setup(Type::area, rect, node.nid().text());
}

lmWireframeNode& plWireframeT::text(std::string_view label, double x, double y, plName name)
{
    return createNode("text", name).setup(Type::text, {x, y}, label);
}

lmWireframeNode& plWireframeT::button(double x, double y, plName name)
{
    auto& node = createNode("button", name);
    // Bound under the node's own id, not `name`, which may be empty.
    element()->mouse().add(node, node.nid()).click().hover();
    return node.setup(Type::button, {x, y}, node.nid().text());
}

lmWireframeNode& plWireframeT::signal(platform::Color color, double x, double y, double radius, plName name)
{
    auto& node = createNode("signal", name);
    // Width and height both carry the radius here.
    return node.setup(Type::signal, {x, y, radius, radius}, node.nid().text()).setColor(color);
}

lmWireframeNode& plWireframeT::createNode(const std::string& kind, plName name)
{
    // An unnamed button of a class "Menu" becomes "Menu_button".
    if (name.empty())
        name = plName::intern(std::string(element()->className()) + "_" + kind);
    return element()->scene().createWireframeNode(name).attach(plName::intern("wire_" + kind));
}
