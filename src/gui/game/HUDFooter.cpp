/*
 * Builds the bottom strip in `onCreate` with the coin and the unit slots, then adds a squad button
 * or an empty mark for each squad message and passes show and hide on to the group.
 */
#include "gui/game/HUDFooter.h"

#include "game/player/Squad.h"
#include "gui/game/HUDCommandCoin.h"
#include "gui/game/HUDSquad.h"
#include "gui/game/HUDUnit.h"
#include "playloom/tools/plGroupT.h"

PL_DEFINE_CLASS(HUDFooter);

namespace {
constexpr int unitSlots = 8;
}

void HUDFooter::onCreate()
{
    listen();
    panel_ = &picture("ui01", "pannel_footer");
    panel_->setY(Scene::SCENE_HEIGHT - panel_->height());
    sill_ = &rail(Edge::bottom, 0, panel_->width(), Scene::SCENE_HEIGHT, Scene::SCENE_HEIGHT);
    group().add(create<HUDCommandCoin>());
    for (int slot = 0; slot < unitSlots; ++slot)
        group().add(create<HUDUnit>().setup(slot));
}

void HUDFooter::onShow()
{
    panel_->attach(layer::gui_back);
    sill_->attach(layer::gui_back);
    group().announce(msg::show);
}

void HUDFooter::onHide()
{
    panel_->detach();
    sill_->detach();
    group().announce(msg::hide);
}

void HUDFooter::onSquadSetup(Squad& squad)
{
    // Empty squads use up a number too, so sockets follow message order: after one `noSquad` and
    // one real squad, the next gets socket 2.
    const int socket = socketsSetUp_++;
    if (squad.sid() == noSquad)
        group().add(create<HUDEmptySquad>().setup(socket));
    else
        group().add(create<HUDSquad>().setup(socket, squad));
}
