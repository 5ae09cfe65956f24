/*
 * Binds a press area to touch or mouse, not both, and forwards a primary press only for a held
 * squad that the tutorial allows.
 */
#include "gui/warRoom/SquadHolder.h"

PL_DEFINE_CLASS(SquadHolder);

void SquadHolder::bindPress(lmShapeNode& area, plName name, int index)
{
    area.attach(*root().input);
    if (globals().isTrue(key::TOUCH))
        touch().add(area, name).touch().index = index;
    else
        mouse().add(area, name).raw().index = index;
}

void SquadHolder::press(const plInputEvent& event)
{
    if (event.primary && !isEmpty() && tutorialAllowsSquad(squadID_))
        pressed({event.stageX, event.stageY});
}
