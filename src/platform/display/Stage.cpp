/*
 * Holds the root's size, focus and selection owner, and announces a new size only after both
 * numbers are stored.
 */
#include "platform/display/Stage.h"

#include "platform/display/InputField.h"

namespace platform {

Stage::Stage(int width, int height) : stageWidth_(width), stageHeight_(height) {}

InputField* Stage::focus() const
{
    // Climbing to the root makes a detached field, or one under a hidden parent, yield null
    // although focus_ stays set.
    for (const DisplayObject* object = focus_.get(); object && object->visible; object = object->parent()) {
        if (object == this)
            return focus_.get();
    }
    return nullptr;
}

void Stage::setFocus(InputField* field)
{
    focus_ = field;
}

std::string Stage::selectedText() const
{
    return selectionOwner_ ? selectionOwner_->selectedText() : "";
}

void Stage::setSelectionOwner(SelectableField* field)
{
    selectionOwner_ = field;
}

void Stage::resize(int width, int height)
{
    // Read before the size changes, since orientation() is computed from it.
    const std::string_view before = orientation();
    stageWidth_ = width;
    stageHeight_ = height;
    resized.emit();
    if (orientation() != before)
        orientationChanged.emit(before, orientation());
}

} // namespace platform
