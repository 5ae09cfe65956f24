/*
 * Runs a text script against a Driver, one step to a line. Each line is split into a step's name
 * and its arguments; the name is looked up in a table, and the function found there takes its
 * arguments in order, checks them and drives the game. Trouble travels up as exceptions, to which
 * runScript adds the line's number and text. The help text is made from the same table, so a new
 * entry there is both runnable and described.
 */
#include "drive/Script.h"

#include "drive/Newcomer.h"
#include "playloom/utils/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace drive {

namespace {

// The limit for either side of the window in resize, in pixels.
constexpr double longestSide = 8192;

/// The words of one line after the first, taken in order.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Skips blanks first, so spaces at the end of a line do not pass for another argument.
    bool atEnd() { return (words_ >> std::ws).eof(); }

    std::string word()
    {
        std::string taken;
        if (!(words_ >> taken))
            throw ScriptError("an argument is missing");
        return taken;
    }

    // Takes everything up to the end of the line, inner blanks included, for texts and file names:
    // "type big drake" types both words.
    std::string rest()
    {
        std::string taken;
        if (!std::getline(words_ >> std::ws, taken))
            throw ScriptError("an argument is missing");
        return taken;
    }

    // Both bounds are allowed values themselves.
    double number(double least = std::numeric_limits<double>::lowest(),
                  double most = std::numeric_limits<double>::max())
    {
        const std::string text = word();
        const auto value = pl::parseNumber(text);
        if (!value || *value < least || *value > most)
            throw ScriptError(fmt::format("{} is not a number that fits here", text));
        return *value;
    }

    // The range is checked before the conversion, so 1e12 is refused here instead of overflowing
    // an int.
    int whole(double least = 0, double most = std::numeric_limits<int>::max())
    {
        return pl::toWhole(number(least, most));
    }
    std::optional<int> optionalWhole() { return atEnd() ? std::nullopt : std::optional(whole()); }
    // Braces evaluate from left to right, so x is read before y.
    Point point() { return {number(), number()}; }

private:
    std::istringstream words_;
};

// Holds only references, valid while perform handles one line.
struct Context {
    Driver& driver;
    Arguments& arguments;
    std::ostream& out;
};

void until(Context c)
{
    const std::string message = c.arguments.word();
    const double timeoutMs = c.arguments.atEnd() ? Driver::defaultTimeoutMs : c.arguments.number(0);
    if (!c.driver.until(message, timeoutMs))
        throw ScriptError(fmt::format("no {} within {} ms", message, timeoutMs));
}

template <void (Driver::*action)(Point, int)>
void withFinger(Context c)
{
    // Read in a statement of its own, because the order in which call arguments are evaluated is
    // unspecified and the finger could be taken first.
    const Point position = c.arguments.point();
    (c.driver.*action)(position, c.arguments.optionalWhole().value_or(0));
}

void resize(Context c)
{
    // Read before the call for the same reason as in withFinger.
    const int width = c.arguments.whole(1, longestSide);
    c.driver.resize(width, c.arguments.whole(1, longestSide));
}

void focus(Context c)
{
    const std::string state = c.arguments.word();
    if (state != "on" && state != "off")
        throw ScriptError("the focus is either on or off");
    c.driver.focus(state == "on");
}

void shot(Context c)
{
    if (const std::string file = c.arguments.rest(); !c.driver.host().screenshot().savePng(file))
        throw ScriptError("cannot write " + file);
}

// Gives the point to tap first, then the left, top, right and bottom edges, not a width and
// height. The name and index can be passed on to press as printed.
void listControls(Context c)
{
    for (const auto& [owner, name, index, position, area] : c.driver.controls())
        c.out << fmt::format("{}.{} {} at {:.0f} {:.0f} in {:.0f} {:.0f} {:.0f} {:.0f}\n", owner, name, index,
                             position.x, position.y, area.x, area.y, area.right(), area.bottom());
}

void press(Context c)
{
    const std::string name = c.arguments.word();
    if (!c.driver.press(name, c.arguments.optionalWhole()))
        throw ScriptError("there is no such control, or it is covered");
}

void play(Context c)
{
    const std::string message = c.arguments.word();
    const std::string hands = c.arguments.atEnd() ? "aiming" : c.arguments.word();
    constexpr std::pair<std::string_view, Newcomer::Hands> kinds[] = {
        {"aiming", Newcomer::Hands::aiming}, {"idle", Newcomer::Hands::idle}, {"erratic", Newcomer::Hands::erratic}};
    const auto* kind = std::ranges::find(kinds, hands, &std::pair<std::string_view, Newcomer::Hands>::first);
    if (kind == std::end(kinds))
        throw ScriptError("a player aims, idles or taps at random: aiming, idle or erratic");
    // A new player for each step, so nothing carries over from an earlier play, not even the state
    // of the dice.
    Newcomer(c.driver, kind->second).playUntil(message);
}

// The arguments are text for the help alone. What a step really takes is decided by its function,
// so the two must be changed together.
struct Step {
    std::string_view name;
    std::string_view arguments;
    void (*perform)(Context);
};

constexpr Step steps[] = {
    {"wait", "MS", [](Context c) { c.driver.wait(c.arguments.number(0)); }},
    {"until", "MESSAGE [TIMEOUT_MS]", until},
    {"tap", "X Y", [](Context c) { c.driver.tap(c.arguments.point()); }},
    {"down", "X Y [FINGER]", withFinger<&Driver::down>},
    {"move", "X Y [FINGER]", withFinger<&Driver::move>},
    {"up", "X Y [FINGER]", withFinger<&Driver::up>},
    {"key", "CODE", [](Context c) { c.driver.key(c.arguments.whole()); }},
    {"type", "TEXT", [](Context c) { c.driver.type(c.arguments.rest()); }},
    {"resize", "W H", resize},
    {"focus", "on|off", focus},
    {"shot", "FILE.png", shot},
    {"controls", "", listControls},
    {"press", "[OWNER.]CONTROL [INDEX]", press},
    {"reach", "SCREEN", [](Context c) { Newcomer(c.driver).reach(c.arguments.word()); }},
    {"play", "MESSAGE [aiming|idle|erratic]", play},
};

void perform(Driver& driver, const std::string& line, std::ostream& out)
{
    Arguments arguments(line);
    // An empty line is treated as a comment. The sign counts only at the start: in "wait 10 #
    // pause" the rest is taken for surplus arguments.
    const std::string name = arguments.atEnd() ? "#" : arguments.word();
    if (name.starts_with('#'))
        return;
    const Step* step = std::ranges::find(steps, name, &Step::name);
    if (step == std::end(steps))
        throw ScriptError("there is no such step");
    step->perform({driver, arguments, out});
    // Only the step itself knows how many words it takes, so this comes after it has run: "tap 10
    // 20 30" taps and then fails.
    if (!arguments.atEnd())
        throw ScriptError("too many arguments");
}

} // namespace

std::string describeSteps()
{
    std::string text;
    for (const Step& step : steps)
        text += fmt::format("  {} {}\n", step.name, step.arguments);
    return text;
}

void runScript(Driver& driver, std::istream& script, std::ostream& out)
{
    // Blank lines and comments are counted too, so the number matches the script's text. The first
    // error ends the run.
    int lineNumber = 1;
    for (std::string line; std::getline(script, line); ++lineNumber) {
        try {
            perform(driver, line, out);
        } catch (const std::runtime_error& error) {
            throw ScriptError(fmt::format("line {}, \"{}\": {}", lineNumber, line, error.what()));
        }
        // What a step printed is out before the next one runs, however long that takes.
        out.flush();
    }
}

} // namespace drive
