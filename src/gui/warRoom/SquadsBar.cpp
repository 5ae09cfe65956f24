/*
 * Builds the war room's footer once, then keeps its sockets in step with the equipped fortress.
 * Creation gives a socket its index before its lock, and a later change of fortress replaces the
 * locks and has the sockets reload.
 */
#include "gui/warRoom/SquadsBar.h"

#include "gui/warRoom/SquadSocket.h"

PL_DEFINE_CLASS(SquadsBar);

namespace {
constexpr Widget::Point pointsCentre{1350, 1280};
constexpr double hintX = 80;
constexpr double hintMargin = 20;
} // namespace

void SquadsBar::onCreate()
{
    listen();
    auto& panel = piece("pannel_footer", {}, "ui01");
    panel.setY(Scene::SCENE_HEIGHT - panel.height());
    rail(Edge::bottom, 0, panel.width(), Scene::SCENE_HEIGHT, Scene::SCENE_HEIGHT).attach(*root().art);
    auto& hint = piece("fortressquads", {}, panelsAtlas);
    hint.at(hintX, Scene::SCENE_HEIGHT - hintMargin - hint.height());

    const std::string points = pl::toText(profile().currentLevelXML().initialCP());
    commandPoints_ = &text(points, boxAround(pointsCentre, {140, 120}), Lettering(80).bold());

    const auto locks = profile().currentCastleXML().sockets();
    for (int index = 0; index < socketCount; ++index) {
        sockets_[index] = &create<SquadSocket>();
        sockets_[index]->setup(index);
        sockets_[index]->setLock(locks[index]);
    }
}

void SquadsBar::onShow()
{
    root().attach(layer::gui_back, layer::input);
    // This figure hangs on a layer of its own and not under the root, so onHide has to detach it
    // by itself.
    commandPoints_->attach(layer::warRoom_infoLock);
    whisper(msg::show);
}

void SquadsBar::onHide()
{
    Super::onHide();
    commandPoints_->detach();
}

void SquadsBar::onCastleEquiped(int castleID)
{
    // The locks are read by socket index, so a fortress has to list at least socketCount of them.
    const auto locks = profile().castleXML(castleID).sockets();
    for (int index = 0; index < socketCount; ++index) {
        sockets_[index]->setLock(locks[index]);
        sockets_[index]->loadSocket();
    }
}
