#pragma once

#include "playloom/utils/Text.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

using LogReader = std::function<void(std::size_t lineNumber, std::string_view text)>;

/// Numbers the line and hands it to every reader. An empty text is ignored.
void addLogLine(std::string_view text);

/// Gives `reader` every line from now until the application ends.
void readLog(LogReader reader);

/// Logs the values as one line, each followed by a blank, and returns the line.
template <class... Values>
std::string log(const Values&... values)
{
    std::string line;
    (line.append(toText(values)).append(" "), ...);
    addLogLine(line);
    return line;
}

void addFault(std::string line);

/// Logs a mistake in the code or the art that the player can play on with, such as a state that no method belongs to
/// or a frame that no atlas holds. Tests and the developers' tools fail on any.
template <class... Values>
void fault(const Values&... values)
{
    addFault(log(values...));
}

/// The faults since the last call.
std::vector<std::string> takeFaults();

/// Tells whoever edits the data files of a mistake in one that the game plays on past: on standard error, as
/// "tessarind: FILE: ENTRY: PROBLEM", once for each distinct line. The console's own lines are left as they are.
void reportDataMistake(std::string_view file, std::string_view entry, std::string_view problem);

/// The data mistakes reported since the last call.
std::vector<std::string> takeDataMistakes();

} // namespace pl
