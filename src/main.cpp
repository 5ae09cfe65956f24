/*
 * Runs the game in a window and turns a failure signalled by the host, or an exception out of
 * play, into a printed reason and a failing exit status.
 */
#include "assets/BuiltIn.h"
#include "platform/Process.h"
#include "platform/WindowHost.h"
#include "tz_android.h"

#include <cstdlib>
#include <exception>

namespace {

int fail(std::string_view reason)
{
    platform::printError(reason);
    return EXIT_FAILURE;
}

int play()
{
    int status = EXIT_SUCCESS;
    platform::WindowHost host({.title = "Tessarind", .organisation = "Kelvorn", .application = "Tessarind"});
    host.setIcon(builtInFile("textures/windowIcon.png").value_or(""));
    const auto failures = host.failed.connect([&](const std::string& reason) {
        status = fail(reason);
        host.stop();
    });

    // Declared after the host, so the game is destroyed first, while the host still exists.
    tz_android game;
    game.start();
    host.run();
    return status;
}

} // namespace

int main()
{
    platform::prepareProcess();
    try {
        return play();
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
