#pragma once

#include "core/Scene.h"
#include "core/SoundLayers.h"
#include "core/ui/Control.h"
#include "core/ui/Lettering.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "playloom/tools/plMouseT.h"
#include "playloom/tools/plSoundT.h"
#include "playloom/tools/plTouchT.h"
#include "playloom/tools/plTweenT.h"

#include <initializer_list>

/// The base of everything in the interface. It makes pictures, texts and buttons, and turns the end of a touch and a
/// click alike into `interaction`:
///
///     panel_ = pane(Side::middle, {0, 768}).attach(layer::gui, layer::input);
///     picture("pause", "pannel_pause").center().attach(*panel_.art);
///     text("Paused", {-200, -400, 400, 80}, Lettering(60).bold()).attach(*panel_.art);
///     button("resume", picture("pause", "button_resume")).center().at(resumeCentre).attach(panel_);
class Widget : public plElement {
    PL_DECLARE_CLASS(Widget, plElement);

public:
    using Point = platform::Point;
    using Rect = platform::Rect;

    struct Size {
        double width = 0;
        double height = 0;
    };

    /// What an x is measured from, since the visible width follows the window's shape: the middle or the right edge
    /// of a height-fit layer, or how far right of the design space's middle the window's middle lies on a width-fit
    /// layer, which it does only where the window is wider than 16:9.
    enum class Side { middle, right, fieldMiddle };

    /// The end of the design space that a rail finishes.
    enum class Edge { top, bottom };

    /// One of the pictures that a node switches between, with `gotoAndStop(name)`.
    struct Look {
        plName name;
        std::string_view framePrefix;
    };

    static constexpr Rect boxAround(Point centre, Size size)
    {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

protected:
    lmGpuSpriteNode& picture(std::string_view atlas, std::string_view frame);
    /// For a picture that data names: null, and a log line, unless the atlas is loaded and holds the frame.
    lmGpuSpriteNode* pictureIfLoaded(std::string_view atlas, std::string_view frame);
    /// Shows the first look.
    lmGpuAnimatedSpriteNode& looks(std::string_view atlas, std::initializer_list<Look> looks);
    lmGpuTextNode& text(std::string_view words, Rect box, const Lettering& lettering);

    /// A container on each display list.
    Control pane();
    /// One that stays at `offset` from a side of the screen and from its top, also when the window is resized.
    Control pane(Side side, Point offset);
    /// Takes the node's present x as a distance from the side, and keeps that distance.
    void pin(lmSceneNode& node, Side side);

    /// A carved rail that finishes a panel reaching the design space's top or bottom, where a window narrower than 4:3
    /// shows what lies beyond: a cornice over the panel's top or a sill under its bottom, `width` long from `left`,
    /// along `y` of the node that it is attached to. It shows only while the window reaches past that end, which lies
    /// at `layerY` on the height-fit layers.
    lmGpuTransformNode& rail(Edge edge, double left, double width, double y, double layerY);

    /// The art with a hit area, of the art's size unless given. A press comes to `interaction` under the name.
    Control button(plName name, lmGpuSceneNode& art) { return button(name, art, {art.width(), art.height()}); }
    Control button(plName name, lmGpuSceneNode& art, Size hitSize);
    /// A button without art of its own.
    Control button(plName name, Size hitSize);

    /// Invisible and not yet bound. Unbound, it only keeps presses from what lies under it.
    lmShapeNode& hitArea(Size size);
    lmShapeNode& hitCircle(double radius);
    /// Sends presses on a node, or anywhere on the stage, to `interaction` until the result is released.
    plObject& bind(plInputTarget target, plName name, int index = 0);

    virtual void interaction(const plInputBinding& /*binding*/, const plInputEvent& /*event*/) {}
    /// Passes on the primary finger only.
    PL_METHOD(virtual void, onTouchEnd)(plTouchable& binding, const plInputEvent& event);
    PL_METHOD(void, onClick)(plClickable& binding, const plInputEvent& event) { interaction(binding, event); }

    void playTapSound() { sound().play("It_tap", false, soundLayer::ui); }
};
