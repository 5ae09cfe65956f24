#pragma once

#include "lumaform/gpu/lmGpuSceneNode.h"
#include "platform/display/TextField.h"

/// Text in a box, centred and wrapped unless its style says otherwise. It has no content before `usingText`:
///
///     scene().createGpuTextNode().usingText("Play", 300, 80, {.fontSize = 48, .color = 0xFFFFFF, .bold = true});
class lmGpuTextNode : public lmChained<lmGpuTextNode, lmGpuSceneNode> {
    PL_DECLARE_CLASS(lmGpuTextNode, lmGpuSceneNode);

public:
    lmGpuTextNode& usingText(std::string_view text, double width = 100, double height = 20,
                             platform::TextStyle style = {});

    const std::string& text() const { return field().text(); }
    lmGpuTextNode& setText(std::string_view text);
    lmGpuTextNode& setColor(platform::Color color);

    /// A node without content gives a blank field that is drawn nowhere.
    platform::TextField& field() const;
};
