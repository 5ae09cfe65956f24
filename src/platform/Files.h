#pragma once

#include "platform/Result.h"
#include "platform/Signal.h"

#include <string_view>

namespace platform {

/// The folder that holds the program, with a closing slash.
const std::string& programFolder();

/// The file that an address such as "./maps.xml?c=17" names. A relative one lies in the host's data folder, which is
/// beside the program whatever the current folder; the query is dropped.
std::string resolvePath(std::string_view url);

/// The bytes of the file at a resolved path; a file far larger than any of the game's is refused. Any thread may call
/// it.
Result<std::string> readPath(const std::string& path);

/// The bytes of a file, at once. For what counts as built into the program.
Result<std::string> readFile(std::string_view url);

/// Reads a file in the background. `onDone` comes as a later event, never from inside this call.
Subscription loadFile(std::string_view url, std::function<void(Result<std::string>)> onDone);

/// Loads a shared library for good and reports its path as a later event. One outside the program's folder is refused.
Subscription loadModule(std::string_view url, std::function<void(Result<std::string>)> onDone);

} // namespace platform
