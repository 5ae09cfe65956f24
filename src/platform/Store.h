#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>

namespace platform {

/// The kinds of trouble with stores that a player is told of, each once.
enum class StoreTrouble {
    notKept,     ///< a change could not be written, so it is gone after a restart
    unlocked,    ///< the folder could not be held against other copies of the game, so nothing is written
    setAside,    ///< a damaged store was put aside and started afresh
    leftDamaged, ///< a damaged store could not be put aside, or might not be, and was left where it is
    cannotRead,  ///< a store could not be read, for want of permission or of resources, and was left as it is
    notMoved,    ///< a store could not be kept aside, and so was left where it is, in use
};

/// A record of named values that survives restarts, kept in one JSON file.
class Store {
public:
    /// Reads the file at `path`. One whose text is damaged, or one far larger than any save, is reported and set
    /// aside, and the store starts empty. One that the system would not let be read is reported and left where it is;
    /// the store starts empty and never writes over it. With an empty path the store lives in memory only. Given
    /// `notKeptBecause`, it starts as after `stopKeeping`, and a damaged file is left where it is too.
    explicit Store(std::string path, std::string notKeptBecause = {});
    ~Store();

    /// The live record, always a JSON object at the same address. Changes stay in memory until `flush`.
    nlohmann::json& data() { return *data_; }

    /// Writes the record if it changed. Whenever the program dies, the file is the old one or the new one.
    /// A refused write is reported, leaves the old file alone and answers false. So is any write once the store has
    /// stopped keeping.
    bool flush();

    /// Removes every value and flushes. Answers false, and reports why, when the file stays as it was: a store
    /// that could not be read, or whose damaged file is left in its place, is never cleared.
    bool clear();

    /// Whether the file was found damaged when the store was opened, and put aside.
    bool wasSetAside() const { return setAside_; }

    /// Whether the file could not be read for a cause other than its text. It is never written over.
    bool couldNotRead() const { return couldNotRead_; }

    /// Moves the file to a name of its own that ends in `suffix` (and a number, if that is taken), where no write
    /// reaches it, and reports why. The record is left as it is. Answers false when a file is still in the store's
    /// place, whose record nothing may then write over; true when it was moved, or when there is no file.
    bool keepAside(std::string_view suffix, const std::string& why);

    /// From now on every write is refused and reported, and the file is left as it is.
    void stopKeeping(std::string why);

private:
    void read();
    void setAside(const std::string& why);
    std::error_code moveAside(std::string_view suffix, std::string& aside) const;

    std::string path_;
    std::unique_ptr<nlohmann::json> data_;
    std::string flushedText_;
    std::string notKeptBecause_;
    bool guardsUnreadFile_ = false;
    bool setAside_ = false;
    bool couldNotRead_ = false;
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

    /// Every store, open or opened later, stops keeping (see `Store::stopKeeping`). The files are read as before.
    void stopKeeping(const std::string& why);

private:
    std::string path_;
    std::string notKeptBecause_;
    std::map<std::string, Store> stores_;
};

} // namespace platform
