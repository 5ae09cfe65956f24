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
    /// Opens the store when needed and tells whether its file could not be read for a cause other than its text, so
    /// that it was left as it is and is never written.
    static bool couldNotRead(const std::string& store);
    /// Moves the store's file where no write reaches it, under a name ending in `suffix`, and logs why.
    static bool keepAside(const std::string& store, std::string_view suffix, const std::string& why);
    /// No store is written again while the program lasts; each write is refused and reported.
    static void stopKeeping(const std::string& why);
};
