/*
 * Fills the node from a clip source or an image URL.
 */
#include "lumaform/nodes/lmSpriteNode.h"

#include "platform/display/BitmapView.h"

PL_DEFINE_CLASS(lmSpriteNode);

lmSpriteNode& lmSpriteNode::usingClip(lmClipSource source)
{
    Super::usingClip(std::move(source));
    return *this;
}

lmSpriteNode& lmSpriteNode::usingImageURL(std::string_view url)
{
    // Placing again on arrival lets a centred node use the image's size.
    makeContent<platform::BitmapView>().load(
        url, [this] { refresh(); }, [](const std::string& error) { log("ioError on plSpriteNode: " + error); });
    return *this;
}
