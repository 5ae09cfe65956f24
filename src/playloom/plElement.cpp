/*
 * Gives a managed object its tools and its shown state. Link, globals and scene are made before
 * the creation callbacks, the rest on first request through getTool, and they are released before
 * the base class tears down the object.
 */
#include "playloom/plElement.h"

#include "lumaform/plSceneT.h"

#include <algorithm>

PL_DEFINE_CLASS(plElement);

void plElement::show()
{
    if (!shown_ && answers()) {
        shown_ = true;
        onShow();
    }
}

void plElement::hide()
{
    if (std::exchange(shown_, false))
        onHide();
}

plObject* plElement::gob(plName name, std::string_view typeName)
{
    if (!link().get(name))
        link().add(create(typeName), name);
    return link().get(name);
}

plTool& plElement::getTool(const plClass& type, plName handle, double orderWeight)
{
    // The handle alone decides: a second request returns the first tool, whatever type or weight
    // it names.
    for (const MadeTool& made : tools_)
        if (made.handle == handle)
            return *made.tool;

    auto& tool = static_cast<plTool&>(plFactory::create(type, *this));
    tool.handle_ = handle;
    tool.orderWeight_ = orderWeight;
    const auto weightOf = [](const MadeTool& made) { return made.tool->orderWeight(); };
    // Equal weights keep their order of making: a tool of weight 1 goes behind those of -0.56 and
    // 1 already there.
    tools_.insert(std::ranges::upper_bound(tools_, orderWeight, {}, weightOf), {handle, &tool});
    return tool;
}

void plElement::_create()
{
    setuptools();
    Super::_create();
}

void plElement::_release()
{
    releasetools();
    Super::_release();
}

void plElement::_recycle()
{
    releasetools();
    Super::_recycle();
}

void plElement::setuptools()
{
    link_ = &create<plLinkT>();
    globals_ = &create<plGlobalsT>();
    scene_ = &create<plSceneT>();
}

void plElement::releasetools()
{
    // Cleared directly, so an element released while shown gets no onHide from here.
    shown_ = false;
    // A state's Release method may ask for a tool that has already gone, so the table can grow as it is emptied.
    while (!tools_.empty()) {
        plTool* const heaviest = tools_.back().tool;
        tools_.pop_back();
        heaviest->release();
    }
    scene_->release();
    globals_->release();
    link_->release();
}
