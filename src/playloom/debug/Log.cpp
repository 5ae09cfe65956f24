#include "playloom/debug/Log.h"

#include "playloom/core/plAppLocal.h"

namespace {

/// A fault on every tick of a long game must not eat the memory.
constexpr std::size_t mostFaultsKept = 100;

struct LogState {
    std::size_t linesWritten = 0;
    std::vector<pl::LogReader> readers;
    std::vector<std::string> faults;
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
