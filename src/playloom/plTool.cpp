/*
 * Takes a released or recycled tool out of its element's table first, because element() is null
 * once the base release has run.
 */
#include "playloom/plTool.h"

#include "playloom/plElement.h"

PL_DEFINE_CLASS(plTool);

plElement* plTool::element() const
{
    return static_cast<plElement*>(creator());
}

void plTool::_release()
{
    leaveToolTable();
    Super::_release();
}

void plTool::_recycle()
{
    leaveToolTable();
    Super::_recycle();
}

void plTool::leaveToolTable()
{
    if (!handle_.empty())
        std::erase_if(element()->tools_, [this](const plElement::MadeTool& made) { return made.tool == this; });
}
