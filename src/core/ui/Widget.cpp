#include "core/ui/Widget.h"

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
        node.setX(node.x() + sideX - std::exchange(sideX_, sideX));
    }

    double sideX() const
    {
        using enum Widget::Side;
        if (side_ == fieldMiddle) {
            const platform::Rect window = Scene::windowArea(layer::hs_gui);
            return std::max(window.x + window.width / 2 - Scene::SCENE_WIDTH / 2, 0.0);
        }
        return Scene::visibleWidth() * (side_ == middle ? 0.5 : 1);
    }

    Widget::Side side_ = Widget::Side::middle;
    double sideX_ = 0;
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
    pin(*made.art, side);
    pin(*made.input, side);
    return made;
}

void Widget::pin(lmSceneNode& node, Side side)
{
    node.create<Pin>().setup(side);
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
