#pragma once

#include "platform/HeadlessHost.h"
#include "playloom/plApp.h"

#include <deque>
#include <iosfwd>

class Flow;

namespace drive {

using platform::Point;

/// A place where the game listens for a tap or a click, and which nothing covers.
struct Control {
    std::string owner; ///< The class of the element that listens.
    std::string name;
    int index = 0;
    Point position;      ///< A point of it in window pixels, its middle if that is free.
    platform::Rect area; ///< The upright rectangle around all of its hit area, in window pixels.
};

/// Plays the real game without a display, as a player would: by touch or by mouse, as the options say, and in window
/// pixels. Time passes only when it is asked to, so a seed and a list of steps always give the same game.
class Driver {
public:
    static constexpr double defaultTimeoutMs = 60'000;

    /// Starts the game. `trace` gets a line for each shouted message, sound and log line.
    explicit Driver(const platform::HeadlessOptions& options = {}, std::ostream* trace = nullptr);

    platform::HeadlessHost& host() { return host_; }

    void wait(double ms);

    /// Waits for a message to be shouted and answers whether it was. One that came since the last `wait`, the last
    /// message waited for and the start of the last input counts, so a tap's own message is not missed.
    [[nodiscard]] bool until(std::string_view message, double timeoutMs = defaultTimeoutMs);

    /// None of these takes time. The mouse has no fingers.
    void tap(Point position);
    void down(Point position, int finger = 0);
    void move(Point position, int finger = 0);
    void up(Point position, int finger = 0);
    void key(int code);
    void type(std::string_view text);
    void resize(int width, int height);
    void focus(bool on);

    /// What can be tapped now, in order of binding: all of it, or what has a name such as "okay" or "OptionsCard.okay".
    std::vector<Control> controls(std::string_view name = {}, std::optional<int> index = {});

    /// Taps the first control of the name, and answers whether there was one.
    [[nodiscard]] bool press(std::string_view name, std::optional<int> index = {});

    /// Null until the game has started.
    static Flow* flow();
    /// The class name of the present screen, if there is one.
    static std::string_view screen();

    /// Waits until the screen shows and the curtain is up, turning the pages of any story on the way. Answers whether
    /// it came to that.
    [[nodiscard]] bool awaitScreen(std::string_view name, double timeoutMs = 20'000);

    /// Where a point in the design units of an input layer lies in the window.
    static Point toWindow(plName layerName, Point design);

    /// How often a message was shouted since the start.
    int timesShouted(std::string_view message) const;
    const std::vector<std::string>& log() const { return log_; }

    /// Missing files, frames, animations and the like since the last call.
    static std::vector<std::string> takeFaults() { return pl::takeFaults(); }

private:
    void hear(const plShoutEvent& event);
    void trace(std::string_view kind, std::string_view text);
    platform::Input& nextInput();
    bool usesTouch() const { return host_.device().touchScreen; }

    platform::HeadlessHost host_;
    std::ostream* trace_;
    std::map<std::string_view, int> timesShouted_;
    std::deque<std::string_view> recentMessages_;
    std::vector<std::string> log_;
    platform::Subscription sounds_;
    platform::Subscription failures_;
    std::unique_ptr<plApp> game_;
};

} // namespace drive
