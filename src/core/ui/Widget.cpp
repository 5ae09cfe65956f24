/*
 * Builds the parts of the interface and keeps the pinned ones in place. The makers return their
 * nodes unattached, and a `Control` pairs a node of the art list with one of the input list, so
 * that both can be moved and attached together. `Pin` and `RailShow` are components on the node
 * that they steer: each stores its data, listens for resizing and then runs its handler once
 * itself, so the node is right before any resize. Presses enter through `bind` and leave through
 * `interaction`.
 */
#include "core/ui/Widget.h"

#include <cmath>

PL_DEFINE_CLASS(Widget);

namespace {

/// Moves its creator, a scene node, along with a side of the screen.
class Pin : public plObject {
    PL_CLASS(Pin, plObject);

public:
    void setup(Widget::Side side)
    {
        side_ = side;
        listen();
        onSceneResize();
    }

private:
    PL_METHOD(void, onSceneResize)()
    {
        auto& node = static_cast<lmSceneNode&>(*creator());
        const double sideX = this->sideX();
        // Only the side's shift since the last call is added, so whatever else moved the node in
        // between is kept. With `sideX_` at 0 the first call adds the whole side: an x of -100 on
        // a middle at 683 becomes 583, and when the middle moves to 512, 583 + 512 - 683 gives
        // 412, still 100 to its left.
        node.setX(node.x() + sideX - std::exchange(sideX_, sideX));
    }

    double sideX() const
    {
        using enum Widget::Side;
        if (side_ == fieldMiddle) {
            const platform::Rect window = Scene::windowArea(layer::hs_gui);
            // A window that starts at 0 and is 200 units wider than the design space gives 100; a
            // narrower one is held at 0 and does not pull the node to the left.
            return std::max(window.x + window.width / 2 - Scene::SCENE_WIDTH / 2, 0.0);
        }
        return Scene::visibleWidth() * (side_ == middle ? 0.5 : 1);
    }

    Widget::Side side_ = Widget::Side::middle;
    double sideX_ = 0;
};

constexpr std::string_view railAtlas = "edges";
/// The length of a beam's frame, which a rail stretches to its own.
constexpr double beamLength = 512;
constexpr double mostNailPitch = 260;
/// Where the panel's end lies in a rail's frames, down from their top: a sill reaches a little above it, over the cut,
/// and a cornice mostly above it.
constexpr double sillLine = 10;
constexpr double corniceLine = 42;
constexpr double sillNailY = 20;
constexpr double corniceNailY = -16;
/// How far the window must reach beyond a panel's end for its rail to show, in design units.
constexpr double railRoom = 1;

/// Shows its creator, a rail, only while the window reaches past the end of the panel that it finishes.
class RailShow : public plObject {
    PL_CLASS(RailShow, plObject);

public:
    void setup(Widget::Edge edge, double layerY)
    {
        edge_ = edge;
        layerY_ = layerY;
        listen();
        onSceneResize();
    }

private:
    PL_METHOD(void, onSceneResize)()
    {
        const platform::Rect window = Scene::windowArea(layer::gui);
        const bool beyond =
            edge_ == Widget::Edge::bottom ? window.bottom() > layerY_ + railRoom : window.y < layerY_ - railRoom;
        static_cast<lmSceneNode&>(*creator()).setVisible(beyond);
    }

    Widget::Edge edge_ = Widget::Edge::bottom;
    double layerY_ = 0;
};

} // namespace

lmGpuSpriteNode& Widget::picture(std::string_view atlas, std::string_view frame)
{
    return scene().createGpuSpriteNode().usingTextureFromLibraryAtlas(atlas, frame);
}

lmGpuSpriteNode* Widget::pictureIfLoaded(std::string_view atlas, std::string_view frame)
{
    if (lmGpuTextureLibrary::hasFrame(atlas, frame))
        return &picture(atlas, frame);
    log(className(), "has no picture", frame, "in", atlas);
    return nullptr;
}

lmGpuAnimatedSpriteNode& Widget::looks(std::string_view atlas, std::initializer_list<Look> looks)
{
    auto& node = scene().createGpuAnimatedSpriteNode();
    for (const Look& look : looks)
        node.addAnimationUsingTexturesFromLibraryAtlas(atlas, look.framePrefix, look.name);
    // The list must hold at least one look, for the first is read here.
    return node.gotoAndStop(looks.begin()->name);
}

lmGpuTextNode& Widget::text(std::string_view words, Rect box, const Lettering& lettering)
{
    return scene().createGpuTextNode().usingText(words, box.width, box.height, lettering.style()).at(box.x, box.y);
}

Control Widget::pane()
{
    return {scene().createGpuTransformNode({}), scene().createTransformNode({})};
}

Control Widget::pane(Side side, Point offset)
{
    const Control made = pane().at(offset);
    // The offset is already set, as `pin` counts from the present x. Each container gets a pin of
    // its own, because neither is a child of the other.
    pin(*made.art, side);
    pin(*made.input, side);
    return made;
}

void Widget::pin(lmSceneNode& node, Side side)
{
    node.create<Pin>().setup(side);
}

lmGpuTransformNode& Widget::rail(Edge edge, double left, double width, double y, double layerY)
{
    const bool sill = edge == Edge::bottom;
    const std::string kind = sill ? "rail_sill" : "rail_cornice";
    const double top = sill ? -sillLine : -corniceLine;
    auto& rail = scene().createGpuTransformNode({}).at(left, y);
    picture(railAtlas, kind + "_beam").setScaleX(width / beamLength).at(0, top).attach(rail);
    // The nails divide the beam into equal spans no longer than `mostNailPitch`: a width of 1000
    // gives ceil(3.85) = 4 spans, with nails at 250, 500 and 750. Up to a width of 260 there is
    // one span and no nail.
    const int spans = static_cast<int>(std::ceil(width / mostNailPitch));
    for (int nail = 1; nail < spans; ++nail)
        picture(railAtlas, "rail_nail").center().at(width * nail / spans, sill ? sillNailY : corniceNailY).attach(rail);
    picture(railAtlas, kind + "_end").at(0, top).attach(rail);
    auto& rightEnd = picture(railAtlas, kind + "_end_right");
    rightEnd.at(width - rightEnd.width(), top).attach(rail);
    rail.create<RailShow>().setup(edge, layerY);
    return rail;
}

Control Widget::button(plName name, lmGpuSceneNode& art, Size hitSize)
{
    Control made = button(name, hitSize);
    made.art = art;
    return made;
}

Control Widget::button(plName name, Size hitSize)
{
    lmShapeNode& area = hitArea(hitSize);
    return {.input = area, .binding = bind(area, name)};
}

lmShapeNode& Widget::hitArea(Size size)
{
    return scene().createShapeNode().asRect(size.width, size.height).setAlpha(0);
}

lmShapeNode& Widget::hitCircle(double radius)
{
    return scene().createShapeNode().asCircle(radius).setAlpha(0);
}

plObject& Widget::bind(plInputTarget target, plName name, int index)
{
    // A generic lambda, since touch and mouse bindings differ in type. The index goes with the
    // binding to `interaction`, where it can tell apart targets bound under one name.
    const auto numbered = [index](auto& binding) -> plObject& {
        binding.index = index;
        return binding;
    };
    if (globals().isTrue(key::TOUCH))
        return numbered(touch().add(target, name).raw());
    return numbered(mouse().add(target, name).click());
}

void Widget::onTouchEnd(plTouchable& binding, const plInputEvent& event)
{
    if (event.primary)
        interaction(binding, event);
}
