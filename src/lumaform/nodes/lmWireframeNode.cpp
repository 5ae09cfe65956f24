/*
 * Draws a labelled box, button, text or signal into one shape that carries its own text field.
 * setup stores the kind and rectangle, sets the text and ends in setStyle; setStyle and setColor
 * each store colours and redraw the whole figure from the stored fields.
 */
#include "lumaform/nodes/lmWireframeNode.h"

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "playloom/utils/Numbers.h"

#include <algorithm>

PL_DEFINE_CLASS(lmWireframeNode);

namespace {

constexpr double buttonMargin = 5;
constexpr double textMargin = 2;

struct LabelledShape final : platform::Shape {
    platform::TextField& label =
        createChild<platform::TextField>("", platform::TextStyle{.fontSize = 16, .hAlign = platform::HAlign::left});
};

} // namespace

platform::Color lmWireframeNode::greyHex(double level)
{
    // Level 0.2 gives 51, or 0x33, and the multiplication repeats it in all three channels:
    // 0x333333.
    return pl::toWhole<platform::Color>(std::clamp(level, 0.0, 1.0) * 255) * 0x010101;
}

void lmWireframeNode::onCreate()
{
    makeContent<LabelledShape>();
}

lmWireframeNode& lmWireframeNode::setup(Type type, const platform::Rect& rect, std::string_view label)
{
    type_ = type;
    rect_ = rect;
    // The text goes first, because draw sizes buttons and text boxes by the label.
    return setText(label).setStyle(0.2);
}

lmWireframeNode& lmWireframeNode::setText(std::string_view label)
{
    if (auto* shape = dynamic_cast<LabelledShape*>(content()))
        shape->label.setText(std::string(label));
    return *this;
}

lmWireframeNode& lmWireframeNode::setStyle(double greyLevel)
{
    fillColor_ = greyHex(greyLevel);
    // Outline and label contrast with the fill: near black above 0.5, near white from 0.5 down.
    secondaryColor_ = greyHex(greyLevel > 0.5 ? 0.1 : 0.9);
    draw();
    return *this;
}

lmWireframeNode& lmWireframeNode::setColor(platform::Color color)
{
    signalColor_ = color;
    draw();
    return *this;
}

void lmWireframeNode::draw()
{
    auto* shape = dynamic_cast<LabelledShape*>(content());
    if (!shape)
        return;
    platform::TextField& label = shape->label;
    // Placed before the switch, since the button and text cases take their box from the label's
    // bounds.
    label.x = rect_.x;
    label.y = rect_.y;
    label.setColor(secondaryColor_);

    const platform::Fill fill{.color = fillColor_, .outline = secondaryColor_};
    shape->clear();
    switch (type_) {
    case Type::area:
        shape->addRect(rect_, fill);
        break;
    case Type::button:
        shape->addRoundedRect(label.bounds().grown(buttonMargin), label.width() * 0.05, fill);
        break;
    case Type::text:
        shape->addRect(label.bounds().grown(textMargin), fill);
        break;
    case Type::signal:
        const double radius = rect_.width;
        shape->addCircle({rect_.x, rect_.y}, radius, fill);
        // For radius 20 the lamp gets radius 12 inside the grey disc, and the label starts 25
        // right of the centre, raised by half its height.
        shape->addCircle({rect_.x, rect_.y}, 0.6 * radius, {.color = signalColor_});
        label.x += 1.25 * radius;
        label.y -= label.height() / 2;
        break;
    }
}
