/*
 * Runs the game on a headless host and acts as its player. Input goes to the host, which also
 * moves the clock, and what the game shouts comes back through a dispatcher observer that counts
 * each message and queues it for until. Controls are found by going through the game's bindings
 * and hit testing points on their targets, so a press by name ends as a tap at a point that input
 * can reach. Waiting empties the queue, and a new input starts with a wait of no length, so the
 * order of inputs and waits decides which messages still count.
 */
#include "drive/Driver.h"

#include "core/flow/Flow.h"
#include "lumaform/lmScene.h"
#include "playloom/tools/plMouseT.h"
#include "playloom/tools/plTouchT.h"
#include "tz_android.h"

#include <fmt/format.h>

#include <ostream>

namespace drive {

namespace {

/// A point at which input really reaches `target`, trying its middle first.
std::optional<Point> freePointOf(platform::DisplayObject& target)
{
    const platform::Rect area = target.localBounds();
    // Nine points at most, row by row. In an area of 200 by 100 at the origin they begin with
    // (100, 50), (30, 50), (170, 50) and (100, 15).
    for (const double down : {0.5, 0.15, 0.85}) {
        for (const double across : {0.5, 0.15, 0.85}) {
            const Point point = target.localToGlobal({area.x + across * area.width, area.y + down * area.height});
            const platform::Rect window{0, 0, double(lmScene::stage().stageWidth()),
                                        double(lmScene::stage().stageHeight())};
            const platform::DisplayObject* hit = window.contains(point) ? lmScene::stage().hitTest(point) : nullptr;
            // The topmost object is often a child of the target, so its ancestors count too. If
            // the climb ends without meeting the target, something else covers this point.
            for (; hit; hit = hit->parent()) {
                if (hit == &target)
                    return point;
            }
        }
    }
    return std::nullopt;
}

// The target may be turned or scaled in the window, so all four corners are mapped; two opposite
// ones would not bound a turned rectangle.
platform::Rect windowAreaOf(const platform::DisplayObject& target)
{
    const platform::Rect area = target.localBounds();
    platform::Extent extent;
    for (const Point corner : {Point{area.x, area.y}, Point{area.right(), area.y}, Point{area.x, area.bottom()},
                               Point{area.right(), area.bottom()}})
        extent.add(target.localToGlobal(corner));
    return extent.rect().value_or(platform::Rect{});
}

template <class Binding>
std::vector<Control> controlsOfKind(const std::function<bool(const Control&)>& wanted)
{
    std::vector<Control> found;
    for (plObject* object : plFactory::lookupType(Binding::Class)) {
        const auto& binding = static_cast<Binding&>(*object);
        // Without a target there is nothing to tap, and a binding on the stage itself has no place
        // of its own.
        if (!binding.target() || binding.target() == &lmScene::stage())
            continue;
        Control control{std::string(binding.creator()->creator()->className()), std::string(binding.name().text()),
                        binding.index};
        // The filter sees the control before its position and area are filled in, so it may judge
        // only by owner, name and index. Asking it first also spares the hit tests for unwanted
        // controls.
        if (const auto position = wanted(control) ? freePointOf(*binding.target()) : std::nullopt) {
            control.position = *position;
            control.area = windowAreaOf(*binding.target());
            found.push_back(std::move(control));
        }
    }
    return found;
}

} // namespace

Driver::Driver(const platform::HeadlessOptions& options, std::ostream* traceStream)
    : host_(options), trace_(traceStream),
      sounds_(host_.audio().started.connect([this](const platform::Sound& sound) { trace("sound", sound.name()); })),
      failures_(host_.failed.connect(pl::addFault)), game_(std::make_unique<tz_android>())
{
    // Both listeners are in place before the game starts, so what it shouts and logs while
    // starting is kept.
    plDispatcher::observe([this](const plShoutEvent& event) { hear(event); });
    pl::readLog([this](std::size_t, std::string_view line) { trace("log", log_.emplace_back(line)); });
    game_->start();
}

// Messages shouted during the wait are dropped from the queue as well, though timesShouted_ still
// counts them.
void Driver::wait(double ms)
{
    host_.advance(ms);
    recentMessages_.clear();
}

// Uses up the queue as far as the match and leaves the rest. With A, B and C queued, waiting for B
// drops A and B and keeps C; a later wait for A needs a new A. Successive waits must therefore
// follow the order of the shouts.
bool Driver::until(std::string_view message, double timeoutMs)
{
    const auto cameUp = [&] {
        for (; !recentMessages_.empty(); recentMessages_.pop_front()) {
            if (recentMessages_.front() == message) {
                recentMessages_.pop_front();
                return true;
            }
        }
        return false;
    };
    return host_.advanceUntil(cameUp, timeoutMs);
}

// The release goes straight to the host. Through nextInput it would first clear the queue and lose
// whatever the press had already made the game shout.
void Driver::tap(Point position)
{
    down(position);
    usesTouch() ? host_.input().touchEnd(0, position) : host_.input().mouseUp(position);
}

void Driver::down(Point position, int finger)
{
    usesTouch() ? nextInput().touchBegin(finger, position) : nextInput().mouseDown(position);
}

void Driver::move(Point position, int finger)
{
    usesTouch() ? nextInput().touchMove(finger, position) : nextInput().mouseMove(position);
}

void Driver::up(Point position, int finger)
{
    usesTouch() ? nextInput().touchEnd(finger, position) : nextInput().mouseUp(position);
}

void Driver::key(int code)
{
    nextInput().keyDown(code);
}

void Driver::type(std::string_view text)
{
    nextInput().typeText(text);
}

void Driver::resize(int width, int height)
{
    // Does what nextInput does for the other inputs: messages from before the change no longer
    // count.
    wait(0);
    host_.resize(width, height);
}

void Driver::focus(bool on)
{
    wait(0);
    host_.setActive(on);
}

std::vector<Control> Driver::controls(std::string_view name, std::optional<int> index)
{
    const auto wanted = [&](const Control& control) {
        const bool named = name.empty() || name == control.name || name == control.owner + "." + control.name;
        // Without an index, the control's own stands in and the comparison always holds.
        return named && index.value_or(control.index) == control.index;
    };
    return usesTouch() ? controlsOfKind<plTouchable>(wanted) : controlsOfKind<plClickable>(wanted);
}

bool Driver::press(std::string_view name, std::optional<int> index)
{
    const std::vector<Control> found = controls(name, index);
    if (!found.empty())
        tap(found.front().position);
    return !found.empty();
}

Flow* Driver::flow()
{
    for (plObject* found : plFactory::lookupType(Flow::Class))
        return found->as<Flow>();
    return nullptr;
}

std::string_view Driver::screen()
{
    return flow() && flow()->currentScreen() ? flow()->currentScreen()->className() : "";
}

// The name alone is not enough, since it can match while the loading screen is still up. The story
// button is tried after each step, and it is no matter if there is none. The default limit of
// 20000 ms allows 200 steps of 100 ms.
bool Driver::awaitScreen(std::string_view name, double timeoutMs)
{
    constexpr double stepMs = 100;
    for (double waitedMs = 0; screen() != name || plGlobalsT::isTrue(key::loadingScreen); waitedMs += stepMs) {
        if (waitedMs >= timeoutMs)
            return false;
        wait(stepMs);
        (void)press("continueHit");
    }
    return true;
}

Point Driver::toWindow(plName layerName, Point design)
{
    return lmScene::getLayer(layerName)->content()->localToGlobal(design);
}

int Driver::timesShouted(std::string_view message) const
{
    const auto entry = timesShouted_.find(message);
    return entry == timesShouted_.end() ? 0 : entry->second;
}

// Both containers hold views, not copies, so the text of a name must outlive its event.
void Driver::hear(const plShoutEvent& event)
{
    ++timesShouted_[event.name];
    recentMessages_.push_back(event.name);
    // Without a trace, the check here saves joining the arguments for nothing.
    if (trace_)
        trace("shout", fmt::format("{}{}{}", event.name, event.args.empty() ? "" : " ", fmt::join(event.args, " ")));
}

void Driver::trace(std::string_view kind, std::string_view text)
{
    if (trace_)
        *trace_ << fmt::format("{:8.0f} {:5} {}\n", platform::now(), kind, text);
}

// Clears the queue, so that an until after this input is not answered by an older message.
platform::Input& Driver::nextInput()
{
    wait(0);
    return host_.input();
}

} // namespace drive
