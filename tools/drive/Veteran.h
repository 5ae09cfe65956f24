#pragma once

#include "platform/HeadlessHost.h"

#include <nlohmann/json.hpp>

namespace drive {

/// The saved game of a player who is some way into the campaign, made without playing it.
class Veteran {
public:
    static constexpr int slot = 1;
    static constexpr int wholeCampaign = std::numeric_limits<int>::max();

    /// He has won so many levels and been through every tutorial. He owns about half of what that has unlocked, and
    /// the seed decides which half and what rides in his sockets. No game may be running.
    Veteran(int levelsWon, std::uint64_t seed);

    /// Puts the saved game in place. The game on that host must not have read its stores yet.
    void moveInto(platform::Host& host) const;

    /// The records by the names of their stores.
    const std::map<std::string, nlohmann::json>& stores() const { return stores_; }

private:
    std::map<std::string, nlohmann::json> stores_;
};

} // namespace drive
