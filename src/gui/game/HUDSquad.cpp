/*
 * Runs the button of one squad and, in a second class, the mark of an empty socket. `setup` builds
 * the nodes around the socket's centre, and showing or hiding attaches or detaches them. Squad
 * messages reach each button, so the handlers first ask `isMine` and then change the ring, the
 * icon or the ready marker. Flashes run as a chain of delayed actions, with `flashing_` and
 * `flashesOwed_` holding what is still to be shown.
 */
#include "gui/game/HUDSquad.h"

#include "gui/IconArt.h"
#include "gui/LowerBarPlacementGuide.h"

PL_DEFINE_CLASS(HUDSquad);
PL_DEFINE_CLASS(HUDEmptySquad);

namespace {

// From the socket's centre.
constexpr double readyMarkerY = -80;
constexpr double lockY = -4;
/// The mark of a socket without a squad is the second look of the lock, and its ring that of the ring.
constexpr double emptyLook = 1;

constexpr double flashMs = 100;

} // namespace

HUDSquad& HUDSquad::setup(int socket, Squad& squad)
{
    listen();
    squad_ = squad;
    const Point centre = LowerBarPlacementGuide::marker(socket);
    const auto art = IconArt::orMissing(squad.sxml().atlas(), squad.sxml().icon());
    icon_ = &looks(art.atlas, {{"off", art.off()}, {"on", art.on()}, {"overlit", art.overlit()}});
    icon_->center().at(centre.x, centre.y);

    // The icon goes on a layer of its own, so it is placed in the scene by itself, while the ring,
    // marker and hit circle hang on this pane.
    button_ = pane().at(centre);
    ring_ = &looks("ui01", {{"deselected", "socket_squad_deselected"}, {"selected", "socket_squad_selected"}});
    ring_->center().attach(*button_.art);
    readyMarker_ = &picture("ui01", squad.isAuto() ? "selector_socket_passive" : "selector_socket_active");
    readyMarker_->center().setY(readyMarkerY).setAlpha(0).attach(*button_.art);
    bind(hitCircle(LowerBarPlacementGuide::socketRadius).center().attach(*button_.input), "button", socket);
    return *this;
}

void HUDSquad::onShow()
{
    icon_->attach(layer::gui_back);
    button_.attach(layer::gui, layer::input);
}

void HUDSquad::onHide()
{
    icon_->detach();
    button_.detach();
}

void HUDSquad::interaction(const plInputBinding&, const plInputEvent&)
{
    if (squad_ && tutorialAllowsSquad(squad_->sid()))
        shout(msg::SelectSquad, *squad_);
}

void HUDSquad::onSquadSelected(int, Squad* squad)
{
    // The squad in this message is a pointer that may be null, which `isMine` turns down.
    if (!isMine(squad))
        return;
    playTapSound();
    ring_->gotoAndStop("selected");
}

void HUDSquad::onSquadDeselected(Squad& squad)
{
    if (isMine(&squad))
        ring_->gotoAndStop("deselected");
}

void HUDSquad::onSquadEnabled(Squad& squad)
{
    if (isMine(&squad))
        showIcon("on");
}

void HUDSquad::onSquadDisabled(Squad& squad)
{
    if (!isMine(&squad))
        return;
    // Drops a pending `endFlash` or owed flash, which would light the icon of a disabled squad.
    // With `endFlash` gone, the flag must be reset here too, or later actions would only be
    // counted and never shown.
    action().clear();
    flashing_ = false;
    flashesOwed_ = 0;
    showIcon("off");
}

void HUDSquad::onSquadAction(Squad& squad)
{
    if (!isMine(&squad))
        return;
    // Three actions in quick succession start one flash and leave two owed.
    if (std::exchange(flashing_, true))
        ++flashesOwed_;
    else
        flash();
}

void HUDSquad::showReady(const Squad& squad, bool ready)
{
    if (isMine(&squad))
        readyMarker_->setAlpha(ready ? 1 : 0);
}

void HUDSquad::showIcon(plName look, platform::BlendMode blending)
{
    icon_->gotoAndStop(look).image().blendMode = blending;
}

void HUDSquad::flash()
{
    showIcon("overlit", platform::BlendMode::add);
    action().delayMS(flashMs, &Self::endFlash);
}

void HUDSquad::endFlash()
{
    showIcon("on");
    flashing_ = false;
    if (flashesOwed_ > 0) {
        --flashesOwed_;
        // The frame between shows the plain icon, so that two flashes don't merge into one.
        action().delayF(1, &Self::flash);
    }
}

HUDEmptySquad& HUDEmptySquad::setup(int socket)
{
    const Point centre = LowerBarPlacementGuide::marker(socket);
    // Lock and ring share this parent, so showing and hiding handle a single node.
    mark_ = &scene().createGpuTransformNode({}).at(centre.x, centre.y);
    looks("symbols", {{"mark", "socket_squad_overlay_locked"}})
        .gotoAndStop("mark", emptyLook)
        .center()
        .setY(lockY)
        .attach(*mark_);
    looks("ui01", {{"ring", "socket_squad_deselected"}}).gotoAndStop("ring", emptyLook).center().attach(*mark_);
    return *this;
}
