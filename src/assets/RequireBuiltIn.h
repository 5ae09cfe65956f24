#pragma once

#include "assets/BuiltIn.h"
#include "playloom/debug/Log.h"

/// As `builtInFile`, for a file that every build has. A missing one is a fault and reads as empty.
inline std::string_view requireBuiltIn(std::string_view path)
{
    const auto bytes = builtInFile(path);
    if (!bytes)
        pl::fault("no built-in file", path);
    return bytes.value_or("");
}
