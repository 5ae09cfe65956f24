#pragma once

#include "lumaform/nodes/lmChained.h"

/// A labelled grey box of the wireframe tool.
class lmWireframeNode : public lmChained<lmWireframeNode, lmSceneNode> {
    PL_DECLARE_CLASS(lmWireframeNode, lmSceneNode);

public:
    /// A signal is a lamp centred on the rectangle's corner, with the rectangle's width as its radius.
    enum class Type { area, button, text, signal };

    /// The grey of a level from 0 to 1.
    static platform::Color greyHex(double level);

    lmWireframeNode& setup(Type type, const platform::Rect& rect, std::string_view label);
    /// Leaves the box as it is.
    lmWireframeNode& setText(std::string_view label);
    lmWireframeNode& setStyle(double greyLevel);
    /// The colour of a signal's lamp.
    lmWireframeNode& setColor(platform::Color color);

private:
    void onCreate() override;
    void draw();

    Type type_ = Type::area;
    platform::Rect rect_;
    platform::Color fillColor_ = 0;
    platform::Color secondaryColor_ = 0;
    platform::Color signalColor_ = 0;
};
