#include "playloom/debug/Log.h"

#include "platform/Process.h"
#include "playloom/core/plAppLocal.h"

#include <fmt/core.h>

#include <unordered_set>

namespace {

/// A fault on every tick of a long game must not eat the memory.
constexpr std::size_t mostFaultsKept = 100;
/// A file with a mistake in every one of a hundred thousand entries must not drown the ones that matter.
constexpr std::size_t mostDataMistakesTold = 100;

struct LogState {
    std::size_t linesWritten = 0;
    std::vector<pl::LogReader> readers;
    std::vector<std::string> faults;
    std::unordered_set<std::string> dataMistakesTold;
    std::vector<std::string> dataMistakes;
};

plAppLocal<LogState> state;

} // namespace

void pl::addLogLine(std::string_view text)
{
    if (text.empty())
        return;
    const std::size_t lineNumber = ++state->linesWritten;
    for (const auto& reader : state->readers)
        reader(lineNumber, text);
}

void pl::readLog(LogReader reader)
{
    state->readers.push_back(std::move(reader));
}

void pl::addFault(std::string line)
{
    if (state->faults.size() < mostFaultsKept)
        state->faults.push_back(std::move(line));
}

std::vector<std::string> pl::takeFaults()
{
    return std::exchange(state->faults, {});
}

void pl::reportDataMistake(std::string_view file, std::string_view entry, std::string_view problem)
{
    auto& told = state->dataMistakesTold;
    if (told.size() > mostDataMistakesTold)
        return;
    std::string line = fmt::format("{}: {}: {}", file, entry, problem);
    if (told.size() == mostDataMistakesTold)
        line = "more mistakes in the data files are not told";
    if (!told.insert(line).second)
        return;
    platform::printError(line);
    if (state->dataMistakes.size() < mostFaultsKept)
        state->dataMistakes.push_back(std::move(line));
}

std::vector<std::string> pl::takeDataMistakes()
{
    return std::exchange(state->dataMistakes, {});
}
