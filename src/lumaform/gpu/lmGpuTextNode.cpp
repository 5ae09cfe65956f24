/*
 * Makes a text field the node's content and passes changes of text and colour on to it through
 * `field`.
 */
#include "lumaform/gpu/lmGpuTextNode.h"

PL_DEFINE_CLASS(lmGpuTextNode);

namespace {
plAppLocal<std::optional<platform::TextField>> blank;
}

lmGpuTextNode& lmGpuTextNode::usingText(std::string_view text, double width, double height, platform::TextStyle style)
{
    makeContent<platform::TextField>(width, height, std::string(text), std::move(style));
    return *this;
}

lmGpuTextNode& lmGpuTextNode::setText(std::string_view text)
{
    field().setText(std::string(text));
    return *this;
}

lmGpuTextNode& lmGpuTextNode::setColor(platform::Color color)
{
    field().setColor(color);
    return *this;
}

platform::TextField& lmGpuTextNode::field() const
{
    if (auto* field = dynamic_cast<platform::TextField*>(content()))
        return *field;
    // The blank field is made on first use, 0 by 0, and shared by the application's nodes that
    // have no text field.
    return *blank ? **blank : blank->emplace(0, 0);
}
