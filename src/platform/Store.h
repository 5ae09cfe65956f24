#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>

namespace platform {

/// The kinds of trouble with stores that a player is told of, each once.
enum class StoreTrouble {
    notKept,  ///< a change could not be written, so it is gone after a restart
    setAside, ///< a damaged store was put aside and started afresh
};

/// A record of named values that survives restarts, kept in one JSON file.
class Store {
public:
    /// Reads the file at `path`. An unreadable one, or one far larger than any save, is reported and set aside, and
    /// the store starts empty. With an empty path the store lives in memory only.
    explicit Store(std::string path);
    ~Store();

    /// The live record, always a JSON object at the same address. Changes stay in memory until `flush`.
    nlohmann::json& data() { return *data_; }

    /// Writes the record if it changed. Whenever the program dies, the file is the old one or the new one.
    /// A refused write is reported, leaves the old file alone and answers false.
    bool flush();

    /// Removes every value and flushes.
    bool clear();

    /// Whether the file was found unreadable when the store was opened.
    bool wasSetAside() const { return setAside_; }

private:
    void read();
    void setAside(const std::string& why);

    std::string path_;
    std::unique_ptr<nlohmann::json> data_;
    std::string flushedText_;
    bool guardsUnreadFile_ = false;
    bool setAside_ = false;
};

/// The stores of one folder, each opened on first use and then kept.
class StoreFolder {
public:
    /// With an empty path nothing is read or written. Removes what writes cut short by the end of a program left.
    explicit StoreFolder(std::string path);

    /// Any name will do: none reaches outside the folder.
    Store& open(const std::string& name);

    /// Null for a store that was never opened.
    Store* find(const std::string& name);

    /// Whether the stores live in memory only.
    bool keepsNothing() const { return path_.empty(); }

private:
    std::string path_;
    std::map<std::string, Store> stores_;
};

} // namespace platform
