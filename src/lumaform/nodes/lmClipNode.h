#pragma once

#include "lumaform/nodes/lmChained.h"

#include <variant>

/// What a classic node is to show: a display object, or the class or registered name of a managed one.
using lmClipSource = std::variant<std::unique_ptr<platform::DisplayObject>, const plClass*, std::string_view>;

/// A classic node that has no content until it is handed a ready-made display object.
class lmClipNode : public lmChained<lmClipNode, lmSceneNode> {
    PL_DECLARE_CLASS(lmClipNode, lmSceneNode);

public:
    lmClipNode& usingClip(lmClipSource source);
    platform::DisplayObject* mc() const { return content(); }
};
