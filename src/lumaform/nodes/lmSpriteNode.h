#pragma once

#include "lumaform/nodes/lmClipNode.h"

/// Shows a display object or an image file on the classic list.
class lmSpriteNode : public lmChained<lmSpriteNode, lmClipNode> {
    PL_DECLARE_CLASS(lmSpriteNode, lmClipNode);

public:
    lmSpriteNode& usingClip(lmClipSource source);
    lmSpriteNode& usingBitmap(lmClipSource source) { return usingClip(std::move(source)); }
    /// The node is empty until the image has arrived.
    lmSpriteNode& usingImageURL(std::string_view url);
};
