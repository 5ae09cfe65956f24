#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>

namespace platform {

/// A record of named values that survives restarts, kept in one JSON file.
class Store {
public:
    /// Reads the file at `path`. An unreadable one is reported and set aside, and the store starts empty.
    /// With an empty path the store lives in memory only.
    explicit Store(std::string path);
    ~Store();

    /// The live record, always a JSON object at the same address. Changes stay in memory until `flush`.
    nlohmann::json& data() { return *data_; }

    /// Writes the record if it changed. Whenever the program dies, the file is the old one or the new one.
    /// A refused write is reported through `warn`, leaves the old file alone and answers false.
    bool flush();

    /// Removes every value and flushes.
    bool clear();

private:
    void read();
    void setAside();

    std::string path_;
    std::unique_ptr<nlohmann::json> data_;
    std::string flushedText_;
    bool guardsUnreadFile_ = false;
};

/// The stores of one folder, each opened on first use and then kept.
class StoreFolder {
public:
    /// With an empty path nothing is read or written.
    explicit StoreFolder(std::string path) : path_(std::move(path)) {}

    /// Any name will do: none reaches outside the folder.
    Store& open(const std::string& name);

    /// Null for a store that was never opened.
    Store* find(const std::string& name);

private:
    std::string path_;
    std::map<std::string, Store> stores_;
};

} // namespace platform
