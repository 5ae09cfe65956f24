/*
 * Draws a speech bubble around a measured label, hands it to a sprite node and runs it through two
 * timed fades. onCreate makes the node and its tween, setup draws and places the bubble while it
 * is transparent, and showPop fades it in and schedules fadeOut, which in turn schedules the
 * release. setup belongs before showPop, which would otherwise fade a node without a bubble.
 */
#include "gui/game/PopupText.h"

#include "core/Scene.h"
#include "core/ui/Lettering.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "playloom/tools/plTweenT.h"

PL_DEFINE_CLASS(PopupText);

namespace {

constexpr double fadeSeconds = 1;
// Counted from the start of the fade in, so the bubble has about one second between its fades and
// lives for three in all.
constexpr double staySeconds = 2;

constexpr auto lettering = Lettering(30).bold().storybook();
constexpr double sideMargin = 20;
constexpr double topMargin = 6;

// The slip lies in a brass rim inside a dark outline, like the interface's plaques.
constexpr platform::Fill outline{.color = 0x3A2213};
constexpr platform::Fill brass{.color = 0xD9A23C, .outline = 0x7A5018};
constexpr platform::Fill parchment{.color = 0xF6E4B6, .outline = 0x9C7A48};
constexpr double brassInset = 3;
constexpr double parchmentInset = 7;
constexpr double cornerSize = 22;

constexpr double pointerHalfWidth = 14;
constexpr double pointerLength = 16;
constexpr double pointerBrassInset = 4;

constexpr platform::DropShadow shadow{.offset = {0, 3}, .blur = 4, .alpha = 0.45};

/// A pointer from the box's edge out to its tip, in the box's own coordinates.
struct Pointer {
    platform::Point base;
    platform::Point out; ///< A unit step from the edge toward the tip.
};

void addPointer(platform::Shape& shape, const Pointer& pointer)
{
    // The unit step turned by a quarter, so that one set of offsets serves both directions. For a
    // pointer leading down from {100, 50}, out is {0, 1} and the tip, 16 along, lands at {100,
    // 66}.
    const platform::Point across{-pointer.out.y, pointer.out.x};
    const auto point = [&](double along, double aside) {
        return platform::Point{pointer.base.x + pointer.out.x * along + across.x * aside,
                               pointer.base.y + pointer.out.y * along + across.y * aside};
    };
    // Both start inside the box, which covers their roots.
    const double root = -parchmentInset - 2;
    shape.addTriangle(point(root, -pointerHalfWidth), point(pointerLength, 0), point(root, pointerHalfWidth), outline);
    const double brassHalfWidth = pointerHalfWidth - pointerBrassInset;
    // The brass is 4 narrower on each side and stops 6.4 short of the tip (4 * 1.6), which leaves
    // a dark edge all round.
    shape.addTriangle(point(root, -brassHalfWidth), point(pointerLength - pointerBrassInset * 1.6, 0),
                      point(root, brassHalfWidth), brass);
}

std::unique_ptr<platform::Shape> bubble(std::string text, std::optional<PopupText::Side> pointer)
{
    // The label comes first because its measured size decides the box, and the box decides where
    // the pointer starts.
    auto shape = std::make_unique<platform::Shape>();
    auto& label = shape->createChild<platform::TextField>(std::move(text), lettering.style());
    label.x = sideMargin;
    label.y = topMargin;
    const platform::Rect box{0, 0, label.width() + 2 * sideMargin, label.height() + 2 * topMargin};

    // A bubble above its point has the pointer on its bottom edge, one to the left has it on its
    // right edge. An empty optional equals neither, so no pointer is drawn.
    if (pointer == PopupText::Side::above)
        addPointer(*shape, {{box.width / 2, box.height}, {0, 1}});
    else if (pointer == PopupText::Side::left)
        addPointer(*shape, {{box.width, box.height / 2}, {1, 0}});
    shape->addRoundedRect(box, cornerSize, outline);
    // Each corner radius shrinks by twice the inset: 22 for the outline, 16 for the brass and 8
    // for the parchment.
    shape->addRoundedRect(box.grown(-brassInset), cornerSize - 2 * brassInset, brass);
    shape->addRoundedRect(box.grown(-parchmentInset), cornerSize - 2 * parchmentInset, parchment);
    shape->setDropShadow(shadow);
    return shape;
}

} // namespace

void PopupText::setup(std::string text, double x, double y, bool pointer, double distance, Side side)
{
    auto shape = bubble(std::move(text), pointer ? std::optional(side) : std::nullopt);
    // The placing below reads the node's width and height, so the new shape has to be in it first.
    // The side counts even when no pointer is drawn.
    bubble_->usingClip(std::move(shape)).setAlpha(0).attach(layer::gui_pop);
    if (side == Side::above)
        bubble_->at(x - bubble_->width() / 2, y - bubble_->height() - distance);
    else
        bubble_->at(x - bubble_->width() - distance, y - bubble_->height() / 2);
}

void PopupText::showPop()
{
    tween().get("fade")->alpha(0, 1, fadeSeconds, ease::strongOut);
    action().delayS(staySeconds, &Self::fadeOut);
}

void PopupText::onCreate()
{
    bubble_ = &scene().createSpriteNode("bubble");
    tween().add(*bubble_, "fade");
}

void PopupText::fadeOut()
{
    action().clear();
    tween().get("fade")->alpha(1, 0, fadeSeconds, ease::strongOut);
    // The release waits exactly as long as the fade lasts.
    action().delayS(fadeSeconds, &Self::release);
}
