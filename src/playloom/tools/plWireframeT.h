#pragma once

#include "lumaform/nodes/lmWireframeNode.h"
#include "playloom/plTool.h"

/// Sketches a screen out of labelled grey boxes. Its coordinates are pixels from the middle of the stage. The nodes
/// belong to the element's scene tool; one that is given no name is named after the element's class and its own kind.
class plWireframeT : public plTool {
    PL_DECLARE_CLASS(plWireframeT, plTool);

public:
    static constexpr platform::Color WHITE = 0xFFFFFF, SILVER = 0xC0C0C0, GRAY = 0x808080, BLACK = 0x000000;
    static constexpr platform::Color RED = 0xFF0000, MAROON = 0x800000, YELLOW = 0xFFFF00, OLIVE = 0x808000;
    static constexpr platform::Color LIME = 0x00FF00, GREEN = 0x008000, AQUA = 0x00FFFF, TEAL = 0x008080;
    static constexpr platform::Color BLUE = 0x0000FF, NAVY = 0x000080, FUCHSIA = 0xFF00FF, PURPLE = 0x800080;

    /// A rectangle given in fractions of the stage, from its top left.
    static platform::Rect prect(double x, double y, double width, double height);
    static platform::Rect rect(double x, double y, double width, double height) { return {x, y, width, height}; }
    static platform::Rect screenRect() { return prect(0, 0, 1, 1); }

    lmWireframeNode& area(const platform::Rect& rect = screenRect(), plName name = {});
    lmWireframeNode& text(std::string_view label, double x, double y, plName name = {});
    /// The element gets its clicks and hovers through a mouse binding of the same name.
    lmWireframeNode& button(double x, double y, plName name = {});
    lmWireframeNode& signal(platform::Color color, double x, double y, double radius = 10, plName name = {});

private:
    void onCreate() override;
    lmWireframeNode& createNode(const std::string& kind, plName name);
};
