/*
 * Lays a picture in each corner of the screen and waits for a tap to take them away. Opening
 * pauses the game and switches screen input off, and the closing tap reverses both before the
 * overlay releases itself.
 */
#include "gui/modal/HelpOverlay.h"

#include "gui/Messages.h"

PL_DEFINE_CLASS(HelpOverlay);

namespace {

/// So that the tap that opened it cannot close it.
constexpr int deafTicks = 10;

// Every variant's atlas is asked for these same four frames. The flags name the edges that a
// picture is moved to, and with neither it stays at the upper left.
constexpr struct {
    std::string_view frame;
    bool right;
    bool lower;
} corners[] = {{"Game_UL", false, false}, {"Game_UR", true, false}, {"Game_LL", false, true}, {"Game_LR", true, true}};

} // namespace

const plVariant<HelpOverlay> GameHelpOverlay{{.name = "GameHelpOverlay", .atlas = "help", .setsPopPause = true}};
const plVariant<HelpOverlay> WarroomHelpOverlay{{.name = "WarroomHelpOverlay", .atlas = "warroomHelp"}};
const plVariant<HelpOverlay> WarroomCastleHelpOverlay{
    {.name = "WarroomCastleHelpOverlay", .atlas = "warroomCastleHelp"}};

void HelpOverlay::onCreate()
{
    buildPictures();
    shout(msg::PauseGame);
    shout(msg::HelpOpened);
    Scene::setScreenInput(false);
    action().delayF(deafTicks, &Self::delayAddListeners);
    if (variant_.setsPopPause)
        globals().set(key::popPause, true);
}

void HelpOverlay::buildPictures()
{
    for (const auto& corner : corners) {
        auto& piece = picture(variant_.atlas, corner.frame).attach(layer::gui_popup);
        if (corner.lower)
            piece.setY(Scene::SCENE_HEIGHT - piece.height());
        // The picture is placed its own width to the left of the pinned side, so that it ends at
        // the right edge.
        if (corner.right)
            pin(piece.setX(-piece.width()), Side::right);
    }
}

void HelpOverlay::interaction(const plInputBinding&, const plInputEvent&)
{
    Scene::setScreenInput(true);
    shout(msg::ResumeGame);
    shout(msg::HelpClosed);
    release();
}
