#pragma once

#include "playloom/plTool.h"
#include "playloom/utils/plRecord.h"

#include <string>

/// Opens the local stores, which survive restarts. Every element sees the same record under the same name, and
/// nothing is written until somebody saves.
class plDataT : public plTool {
    PL_DECLARE_CLASS(plDataT, plTool);

public:
    static plRecord get(const std::string& store);
    /// Does nothing for a store that was never opened. A write that the device refuses is logged.
    static void save(const std::string& store);
    /// Removes every value and writes the store at once.
    static void clear(const std::string& store);
    /// Opens the store when needed and tells whether its file was unreadable and put aside.
    static bool wasSetAside(const std::string& store);
};
