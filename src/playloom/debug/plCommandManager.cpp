/*
 * Keeps the console's commands by name and runs typed lines against them. A line is cut into
 * words: the first picks the command, and the others become fields, converted to the types of the
 * declared parameters, which the handler reads from the call. The handler's result is the answer,
 * while longer output, such as a manual or the list of commands, goes line by line to the log.
 */
#include "playloom/debug/plCommandManager.h"

#include "platform/Host.h"
#include "playloom/core/plAppLocal.h"
#include "playloom/debug/Log.h"
#include "playloom/utils/Numbers.h"

#include <cstdint>

namespace {

constexpr std::string_view separators = "\t\n\r (),";
constexpr std::size_t listRuleLength = 28;
constexpr std::size_t completionRuleLength = 46;

plAppLocal<std::optional<plCommandManager>> instance;

/// Takes everything up to the next separator off the front of `rest`, and the separators after it.
std::string takeWord(std::string_view& rest)
{
    std::string word(rest.substr(0, rest.find_first_of(separators)));
    // At the end of the line no further word is found, and the minimum then removes just what is
    // left. From "debug(fps)" the first call takes "debug" and leaves "fps)"; the second takes
    // "fps" and leaves nothing.
    rest.remove_prefix(std::min(rest.find_first_not_of(separators, word.size()), rest.size()));
    return word;
}

// The type chosen here is the one a handler must name in `get`: a string for text, a double for
// real, an int for integer. Any other makes `std::get` throw.
plCommandCall::Value convert(const std::string& word, plCommand::Type type)
{
    if (type == plCommand::Type::text)
        return word;
    // A word that is no number becomes NaN, so a handler of a real parameter can tell it from 0.
    const double number = pl::parseNumber(word).value_or(std::numeric_limits<double>::quiet_NaN());
    if (type == plCommand::Type::real)
        return number;
    // Whole numbers wrap at 32 bits: 4294967301 becomes 5, and 3000000000 becomes -1294967296. The
    // remainder is taken first so that a huge number still fits the 64-bit step.
    return static_cast<int>(pl::toWhole<std::int64_t>(std::fmod(number, 0x1p32)));
}

} // namespace

plCommand& plCommand::addParameter(std::string name, Type type)
{
    parameters_.push_back({std::move(name), type});
    return *this;
}

plCommand& plCommand::addMan(std::string line)
{
    manual_.push_back(std::move(line));
    return *this;
}

plCommandManager& plCommandManager::GetInstance()
{
    // `addOwnCommands` comes back here through `add`. That ends because `emplace` has already
    // filled the optional by then; registering from a constructor would not find it filled.
    if (!instance->has_value())
        instance->emplace().addOwnCommands();
    return **instance;
}

plCommand& plCommandManager::add(const std::string& name, plCommandCall::Handler handler)
{
    // A taken name keeps its first handler, and the new one is dropped. The reference returned
    // stays good as further commands are added, since a map does not move its entries.
    const auto [entry, isNew] = GetInstance().commands_.try_emplace(name, plCommand(std::move(handler)));
    if (!isNew)
        pl::log("plCommandManager.Warning: adding duplicate command '" + name + "'.");
    return entry->second;
}

std::string plCommandManager::performCommand(std::string_view line) const
{
    const std::string name = takeWord(line);
    const auto entry = commands_.find(name);
    if (entry == commands_.end())
        return "\tCommand \"" + name + "\" Not Found!";

    const plCommand& command = entry->second;
    plCommandCall call{.command = name, .func = command.handler_};
    // Positions count from 0 after the command's name. With one parameter `cmd`, "debug fps now"
    // gives `cmd` = "fps" and `p1` = "now".
    for (std::size_t position = 0; !line.empty(); ++position) {
        const std::string word = takeWord(line);
        if (position < command.parameters_.size())
            call.fields[command.parameters_[position].name] = convert(word, command.parameters_[position].type);
        else
            call.fields["p" + std::to_string(position)] = word;
    }
    return call.func(call);
}

// An empty prefix matches every command, and the rule is logged even when none matches.
std::string plCommandManager::tabComplete(const std::string& prefix) const
{
    for (const auto& [name, command] : commands_) {
        if (name.starts_with(prefix))
            pl::addLogLine(name);
    }
    pl::addLogLine(std::string(completionRuleLength, '-'));
    return prefix;
}

void plCommandManager::addOwnCommands()
{
    add("man", [this](const plCommandCall& call) { return man(call); })
        .addParameter("what", plCommand::Type::text)
        .addMan(R"(to use type man( "command" ) or man "command")");

    const auto help = [](const plCommandCall&) {
        return R"(use "man" for details on commands or list to "list" commands)";
    };
    add("help", help).addMan("just type help");

    const auto listAll = [this](const plCommandCall&) { return list(); };
    add("list", listAll).addMan("lists out all available commands or pass in a type for commands of a type");

    const auto quit = [](const plCommandCall&) {
        // The answer below is returned only if the request comes back with the program still
        // running.
        platform::Host::current().quitRequested.emit();
        return "unable to quit on this platform.";
    };
    add("quit", quit).addMan("exits playback");
}

std::string plCommandManager::man(const plCommandCall& call) const
{
    const auto entry = commands_.find(call.get<std::string>("what").value_or(""));
    if (entry == commands_.end())
        return "man what?";
    for (const std::string& line : entry->second.manual_)
        pl::addLogLine(line);
    // The manual has been logged already, so the answer is empty, which `addLogLine` ignores.
    return {};
}

std::string plCommandManager::list() const
{
    const std::string rule = '\t' + std::string(listRuleLength, '-');
    pl::addLogLine("\tAvailable Commands");
    pl::addLogLine(rule);
    for (const auto& [name, command] : commands_)
        pl::addLogLine('\t' + name);
    pl::addLogLine(rule);
    return {};
}
