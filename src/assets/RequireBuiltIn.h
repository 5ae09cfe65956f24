#pragma once

#include "assets/BuiltIn.h"
#include "playloom/debug/Log.h"
#include "playloom/utils/plXml.h"

/// As `builtInFile`, for a file that every build has. A missing one is a fault and reads as empty.
inline std::string_view requireBuiltIn(std::string_view path)
{
    const auto bytes = builtInFile(path);
    if (!bytes)
        pl::fault("no built-in file", path);
    return bytes.value_or("");
}

inline plXml requireBuiltInXml(std::string_view path)
{
    const auto root = plXml::parse(requireBuiltIn(path));
    if (!root)
        pl::fault(path, root.error());
    return root ? *root : plXml();
}
