/*
 * Turns the word of a finished screen into the next screen through a fixed table of routes.
 * `onCreate` sets up the helpers and starts with the splash; from then on `onFlowAlert` looks up a
 * route, and `showScreen` stores the new id and lowers the curtain. The swap itself waits for
 * `onLoadScreenReady`, which reads that stored id, so the old screen is still there between the
 * two.
 */
#include "core/flow/Flow.h"

#include "assets/AssetsLoading.h"
#include "core/flow/LoadingOverlay.h"
#include "core/flow/SaveNotice.h"
#include "core/flow/ScreenId.h"
#include "core/sound/AppMusicPlayer.h"
#include "playloom/core/plClassName.h"
#include "playloom/pl.h"

#include <array>
#include <memory>

PL_DEFINE_CLASS(Flow);

namespace {

using namespace screenId;

/// The class of each screen, in the order of `screenId::all`.
const auto screenClasses = [] {
    std::array<std::unique_ptr<plClassName>, std::size(all)> classes;
    for (std::size_t i = 0; i < classes.size(); ++i)
        classes[i] = std::make_unique<plClassName>("gui.screens." + std::string(all[i].text()));
    return classes;
}();

const plClass* screenClass(plName id)
{
    const auto* found = std::ranges::find(all, id);
    if (found == std::end(all))
        return pl::fault("there is no screen", id), nullptr;
    return screenClasses[static_cast<std::size_t>(found - std::begin(all))]->type();
}

constexpr struct {
    plName from;
    plName word;
    plName to;
} routes[] = {
    {Splash, "next", AppLoad},
    {AppLoad, "loaded", ProfileSelect},
    {ProfileSelect, "maproom", MapRoom},
    {ProfileSelect, "debug", PlayLoader},
    {ProfileSelect, "intro", PlayLoader},
    {MapRoom, "prev", ProfileSelect},
    {MapRoom, "next", WarRoom},
    {WarRoom, "prev", MapRoom},
    {WarRoom, "next", PlayLoader},
    {PlayLoader, "loaded", Play},
    {Play, "missionComplete", Victory},
    {Play, "missionFail", Loss},
    {Play, "retreat", Retreat},
    {Play, "restart", PlayLoader},
    {Retreat, "prev", MapRoom},
    {Retreat, "next", WarRoom},
    {Loss, "prev", WarRoom},
    {Loss, "next", PlayLoader},
    {Victory, "prev", WarRoom},
    {Victory, "next", MapRoom},
};

// Both ends count: ProfileSelect to PlayLoader gives `intro`, while a restart from Play to
// PlayLoader gives `load`. The target is tested first, so `victory` is left for the ways out of
// Victory that do not lead to PlayLoader.
LoadingOverlay::Kind transitionBetween(plName from, plName to)
{
    using enum LoadingOverlay::Kind;
    if (to == PlayLoader)
        return from == ProfileSelect ? intro : load;
    return from == Victory ? victory : plain;
}

} // namespace

void Flow::onCreate()
{
    listen();
    AssetsLoading::link();
    gob<LoadingOverlay>("loadingScreen");
    gob<AppMusicPlayer>("music");
    gob<SaveNotice>("saveNotice");
    showScreen(Splash);
}

void Flow::showScreen(plName next)
{
    // The exchange stores the new id and hands over the old one, so the transition sees both ends.
    const auto kind = transitionBetween(std::exchange(screenId_, next), next);
    gob<AppMusicPlayer>("music").playScreenMusic(next);
    gob<SaveNotice>("saveNotice").cover();
    gob<LoadingOverlay>("loadingScreen").transitionIn(kind);
}

void Flow::onFlowAlert(plObject& screen, plName word)
{
    // A word without a route from this screen falls through and changes nothing.
    for (const auto& route : routes)
        if (route.from.text() == screen.className() && route.word == word)
            return showScreen(route.to);
}

void Flow::onLoadScreenReady()
{
    // `screen_` is emptied before the old screen hides, so it never points to one on its way out.
    if (plElement* old = std::exchange(screen_, {}))
        old->hide();

    const auto type = plType<plElement>::checked(screenClass(screenId_));
    if (!type)
        return;
    screen_ = create(type);
    screen_->show();
}
