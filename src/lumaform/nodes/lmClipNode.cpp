/*
 * Gives a node its content from a display object, which it takes over, or from a class or
 * registered name, from which the factory makes an object that it borrows.
 */
#include "lumaform/nodes/lmClipNode.h"

PL_DEFINE_CLASS(lmClipNode);

lmClipNode& lmClipNode::usingClip(lmClipSource source)
{
    if (auto* object = std::get_if<std::unique_ptr<platform::DisplayObject>>(&source)) {
        setContent(std::move(*object));
        return *this;
    }

    const auto* typeName = std::get_if<std::string_view>(&source);
    const plClass* type = typeName ? plFactory::STYPE(*typeName) : std::get<const plClass*>(source);
    plObject* made = type && type->constructible() ? &plFactory::create(*type, *this) : nullptr;
    // A null type, one that is not constructible or an object that is no display object gives null
    // here.
    borrowContent(dynamic_cast<platform::DisplayObject*>(made));
    if (!content())
        pl::fault("node", nid(), "was given no display object to show");
    return *this;
}
