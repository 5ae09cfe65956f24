/*
 * Carries out single random deeds on a driven game: taps, drags, held fingers, keys, console
 * lines, and changes of window and focus. The public deeds ask the game for its current controls
 * or make up a point, draw the details from the shared dice, note them in the diary and pass them
 * to the driver. Fingers and focus can stay changed from one deed to the next, so they are
 * remembered here until letGo puts them right.
 */
#include "monkey/Hands.h"

#include "core/Scene.h"
#include "playloom/debug/plLog.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>
#include <set>

namespace monkey {

using drive::Control;
using drive::Point;
namespace keys = platform::key;

namespace {

constexpr std::string_view exits[] = {"next", "prev", "yes", "restartTouch", "retreatTouch"};

// Earlier names win in fight, so an open "yes" is answered before "next" is tapped.
constexpr std::string_view warward[] = {"continueHit", "okay", "resumeTouch", "profile0", "yes", "next"};

constexpr int editingKeys[] = {keys::backspace, keys::tab,      keys::enter, keys::escape, keys::space,
                               keys::pageUp,    keys::pageDown, keys::end,   keys::home,   keys::left,
                               keys::up,        keys::right,    keys::down,  keys::del};

constexpr std::string_view consoleLines[] = {
    "debug objects", "debug fps",  "debug memory", "debug stats", "congrow", "conheight 3", "conheight -9",
    "conalpha 0.3",  "conalpha x", "list",         "man debug",   "quit",    "é(,,)",       ""};

// The two extremes are also among the common sizes, so they come up often and not just by a rare
// throw.
constexpr struct {
    int width;
    int height;
} smallest{320, 240}, largest{3840, 2160},
    commonSizes[] = {smallest, largest, {1024, 768}, {1280, 720}, {1280, 800}, {2400, 1080}, {1080, 1920}};

} // namespace

// The order of the names decides, not that of the controls: for "okay", "yes" and a screen listing
// yes before okay, the answer is okay. The pointer leads into the given vector and is good only
// while that lives unchanged.
const Control* firstOf(std::span<const std::string_view> names, const std::vector<Control>& controls)
{
    for (const std::string_view name : names)
        if (const auto control = std::ranges::find(controls, name, &Control::name); control != controls.end())
            return &*control;
    return nullptr;
}

template <class... Words>
void Hands::note(const Words&... words)
{
    // Each line is flushed at once, so it is there even if the deed it tells of ends the process.
    if (diary_)
        ((*diary_ << fmt::format("{:8.0f} hands", platform::now())) << ... << (" " + pl::toText(words))) << std::endl;
}

void Hands::tap(const Control& control)
{
    note("press", control.owner + "." + control.name, control.index);
    game_.tap(control.position);
}

void Hands::tapAControl()
{
    tapOneOf(game_.controls());
}

void Hands::tapAControlAndStay()
{
    auto controls = game_.controls();
    std::erase_if(controls, [](const Control& control) { return std::ranges::count(exits, control.name) > 0; });
    tapOneOf(controls);
}

void Hands::tapTwice()
{
    const auto controls = game_.controls();
    if (controls.empty())
        return;
    // Both taps draw on the list taken before the first one, with no wait between them. The second
    // may therefore land where a control has just gone.
    const Control first = dice_.anyOf(controls);
    tap(first);
    tap(dice_.oneIn(2) ? first : dice_.anyOf(controls));
}

void Hands::tapAnywhere()
{
    const Point point = anyPoint();
    note("tap", point.x, point.y);
    game_.tap(point);
}

void Hands::drag()
{
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and a seed has to give the same throws everywhere.
    const Point from = aControlOrAnyPoint();
    dragBetween(from, aControlOrAnyPoint());
}

void Hands::dragBetween(Point from, Point to)
{
    note("drag", from.x, from.y, "to", to.x, to.y);
    game_.down(from);
    for (int step = 1, steps = dice_.between(1, 4); step <= steps; ++step) {
        // The last step lands on the target itself. From x 100 to 400 in three steps the finger
        // passes 200, 300 and 400.
        game_.move({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
        game_.wait(dice_.between(0, 70));
    }
    game_.up(to);
}

void Hands::fight()
{
    auto controls = game_.controls();
    // One time in four the way onward is ignored, so that the monkey also dawdles on the screens
    // before a battle.
    if (const Control* onward = firstOf(warward, controls); onward && !dice_.oneIn(4))
        return tap(*onward);
    if (drive::Driver::screen() != "Play")
        return dice_.oneIn(2) ? drag() : tapAControlAndStay();

    if (dice_.oneIn(4)) {
        std::erase_if(controls, [](const Control& control) { return control.name != "button"; });
        return tapOneOf(controls);
    }
    const double x = dice_.between(0, static_cast<int>(Scene::SCENE_WIDTH));
    const Point point = drive::Driver::toWindow(layer::hs_input, {x, Scene::groundY - dice_.between(0, 200)});
    note("shoot", point.x, point.y);
    game_.tap(point);
}

void Hands::useAFinger()
{
    const int finger = game_.host().device().touchScreen ? dice_.between(1, fingerCount) : 1;
    const Point point = aControlOrAnyPoint();
    // True only if the finger was not down yet. Otherwise its place is already updated here, and
    // the finger moves or lifts at the new point.
    if (fingers_.insert_or_assign(finger, point).second) {
        note("down", point.x, point.y, finger);
        game_.down(point, finger);
    } else if (dice_.oneIn(2)) {
        note("move", point.x, point.y, finger);
        game_.move(point, finger);
    } else {
        note("up", point.x, point.y, finger);
        game_.up(point, finger);
        fingers_.erase(finger);
    }
}

void Hands::pressAKey()
{
    const int code = dice_.oneIn(2) ? dice_.anyOf(editingKeys) : dice_.between(1, 255);
    note("key", code);
    game_.key(code);
    game_.host().input().mouseWheel(dice_.between(-9, 9));
}

void Hands::useTheConsole()
{
    const std::string_view line = dice_.anyOf(consoleLines);
    note("console", line);
    game_.key(keys::backQuote);
    game_.type(line);
    game_.key(dice_.oneIn(2) ? keys::enter : dice_.anyOf(editingKeys));
    // One time in four the closing key is left out, so later deeds may meet an open console.
    if (!dice_.oneIn(4))
        game_.key(keys::backQuote);
}

void Hands::resize()
{
    auto size = dice_.anyOf(commonSizes);
    if (dice_.oneIn(2))
        size = {dice_.between(smallest.width, largest.width), dice_.between(smallest.height, largest.height)};
    note("resize", size.width, size.height);
    game_.resize(size.width, size.height);
}

void Hands::switchFocus()
{
    focused_ = !focused_;
    note("focus", focused_ ? "on" : "off");
    game_.focus(focused_);
}

void Hands::stall()
{
    const int ms = dice_.between(50, 700);
    note("stall", ms);
    game_.host().stall(ms);
}

void Hands::letGo()
{
    note("let go");
    // The map is emptied before the fingers are lifted at their last places, so a second call
    // lifts nothing.
    for (const auto& [finger, point] : std::exchange(fingers_, {}))
        game_.up(point, finger);
    if (plLog::GetInstance().isOpen())
        game_.key(keys::backQuote);
    if (!focused_)
        switchFocus();
}

void Hands::tapOneOf(const std::vector<Control>& controls)
{
    if (controls.empty())
        return;
    // The owner is drawn first and then one of its controls. With 30 controls of one owner and one
    // of another, the single one is tapped half the time and each of the 30 once in 60. The set is
    // sorted, so the draw doesn't depend on the order of the controls.
    std::set<std::string_view> owners;
    for (const Control& control : controls)
        owners.insert(control.owner);
    const std::string_view owner = dice_.anyOf(std::vector(owners.begin(), owners.end()));

    std::vector<Control> owned;
    std::ranges::copy_if(controls, std::back_inserter(owned), [&](const Control& each) { return each.owner == owner; });
    tap(dice_.anyOf(owned));
}

Point Hands::anyPoint()
{
    // A drag may leave the window.
    constexpr int margin = 20;
    const platform::Stage& stage = game_.host().stage();
    return {double(dice_.between(-margin, stage.stageWidth() + margin)),
            double(dice_.between(-margin, stage.stageHeight() + margin))};
}

Point Hands::aControlOrAnyPoint()
{
    const auto controls = game_.controls();
    // One time in eight a point is taken at random even if there are controls.
    return controls.empty() || dice_.oneIn(8) ? anyPoint() : dice_.anyOf(controls).position;
}

} // namespace monkey
