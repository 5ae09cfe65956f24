/*
 * Binds one hit area, through touch or an ordinary binding depending on a global, and sends both
 * through `interaction`, which drops input while play is paused.
 */
#include "gui/game/HUDInteractionArea.h"

#include "game/Messages.h"

PL_DEFINE_CLASS(HUDInteractionArea);

namespace {
/// The rest of the height is the footer's.
constexpr Widget::Size fieldSize{Scene::SCENE_WIDTH, Scene::SCENE_HEIGHT * 0.8};
} // namespace

void HUDInteractionArea::onCreate()
{
    lmShapeNode& field = hitArea(fieldSize).attach(layer::hs_input);
    if (globals().isTrue(key::TOUCH))
        touch().add(field, "field").tap();
    else
        bind(field, "field");
}

void HUDInteractionArea::interaction(const plInputBinding&, const plInputEvent& event)
{
    if (globals().isTrue(key::pausePlay))
        return;
    // The event has stage coordinates, whereas the message carries design ones.
    const platform::Point onField = Scene::toDesign(layer::hs_input, {event.stageX, event.stageY});
    shout(msg::PlayerInteractionTap, onField.x, onField.y);
}
