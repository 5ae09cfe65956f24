#pragma once

#include "platform/Host.h"
#include "platform/Process.h"

namespace platform {

class Window;
class Speaker;
class Workers;

struct WindowOptions {
    std::string title;
    std::string organisation; ///< With `application`, names the user's folder for the stores.
    std::string application;
    int width = 1280;
    int height = 800;
};

/// Runs the game in a resizable window on the real clock, with sound if there is a device for it.
class WindowHost final : public Host {
public:
    /// Throws `FolderInUse`, before it opens a window or reads a save, when another copy of the game plays with the
    /// same saves, and `std::runtime_error` when no window can be opened.
    explicit WindowHost(const WindowOptions& options);
    ~WindowHost() override;

    /// Serves events, sleeping between them, until the window is closed or `stop` is called.
    void run();
    void stop() { running_ = false; }

    /// Frames drawn and shown so far; one that would look just like the last is neither.
    std::size_t framesShown() const { return framesShown_; }

    /// Takes the bytes of a PNG file; anything else leaves the icon as it is.
    void setIcon(std::string_view png);

    void setKeepAwake(bool on) override;
    bool drawsEveryFrame() const override { return true; }
    void runInBackground(std::function<void()> work, std::function<void()> done) override;

private:
    WindowHost(const WindowOptions& options, FolderLock saves);
    WindowHost(FolderLock saves, std::unique_ptr<Window> window);

    void runDueEvents();
    void awaitDevices(double shortestSleepMs);

    FolderLock saves_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Speaker> speaker_;
    std::unique_ptr<Workers> workers_;
    bool running_ = false;
    /// When the last event came from a device, the window manager or a finished load.
    double lastDisturbedMs_ = 0;
    std::size_t framesShown_ = 0;
};

} // namespace platform
