/*
 * Puts the log view on a scene layer, passes it the stage's keys, wheel and resizes, and adds the
 * `debug` command, which switches the overlays. Opening, closing and toggling are handed on to the
 * same shared view. A typed `debug` comes back from the command manager as a call, whose `cmd`
 * field picks the overlay type to toggle.
 */
#include "playloom/debug/plConsole.h"

#include "playloom/debug/Overlays.h"
#include "playloom/debug/plCommandManager.h"
#include "playloom/debug/plLog.h"
#include "playloom/externals/stats/plStats.h"

#include "lumaform/plSceneT.h"
#include "platform/Host.h"

#include <fmt/core.h>

PL_DEFINE_CLASS(plConsole);

namespace {
constexpr double layerWeight = 100000.4;
}

void plConsole::onCreate()
{
    plLog& view = plLog::GetInstance();
    scene().createLayerNode("DEBUG", layerWeight).enableInput().center().addChild(view);

    platform::Stage& stage = platform::Host::current().stage();
    stageHooks_.push_back(stage.keyDown.connect([&view](int code) { view.pressKey(code); }));
    stageHooks_.push_back(stage.resized.connect([&view] { view.Resize(); }));
    stageHooks_.push_back(stage.listen(platform::PointerEventType::mouseWheel,
                                       [&view](const auto& event) { view.turnWheel(event.wheelDelta); }));

    listen();
    plCommandManager::add("debug", [this](const plCommandCall& call) {
        return debug(call);
    }).addParameter("cmd", plCommand::Type::text);
}

void plConsole::onOpenConsole()
{
    plLog::GetInstance().Open();
}

void plConsole::onCloseConsole()
{
    plLog::GetInstance().Close();
}

void plConsole::onToggleConsole()
{
    plLog::GetInstance().toggle();
}

std::string plConsole::debug(const plCommandCall& call)
{
    // Without a word after `debug` this is an empty optional, which equals none of the names and
    // so ends at the list of options.
    const auto choice = call.get<std::string>("cmd");
    if (choice == "objects")
        return toggleOverlay<plObjectList>();
    if (choice == "fps")
        return toggleOverlay<plFPS>();
    if (choice == "memory")
        return toggleOverlay<plMemory>();
    if (choice == "stats")
        return toggleOverlay<plStats>();
    return "\tINVALID PARAMETER: options are: 'objects', 'fps', 'memory', and 'stats'";
}

template <class Overlay>
std::string plConsole::toggleOverlay()
{
    // `Overlay` must offer a static `instance` and a `Class`.
    if (plObject* shownOverlay = Overlay::instance())
        shownOverlay->release();
    else
        create<Overlay>();
    // Asks for the instance again, so the answer tells what is live after the change: a released
    // overlay is no longer found and reads as "destroyed".
    return fmt::format("\t[class {}] {}", Overlay::Class.name(), Overlay::instance() ? "created" : "destroyed");
}
