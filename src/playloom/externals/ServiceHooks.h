#pragma once

#include "playloom/plTool.h"

#include <map>

// The places where outside services would be told what happens. The game reaches none, so they all do nothing.

/// The hook for a beta-testing service.
class plTestFlightT : public plTool {
    PL_DECLARE_CLASS(plTestFlightT, plTool);

public:
    void takeOff(std::string_view /*token*/ = {}) {}
    void checkpoint(std::string_view /*name*/) {}
    void feedback(std::string_view /*text*/ = {}) {}
};

/// The hook for analytics.
class plFlurryT : public plTool {
    PL_DECLARE_CLASS(plFlurryT, plTool);

public:
    using Parameters = std::map<std::string, std::string>;

    void start(std::string_view /*applicationKey*/, std::string_view /*version*/) {}
    void stop() {}
    void event(std::string_view /*name*/, const Parameters& = {}) {}
    void error(std::string_view /*id*/, std::string_view /*message*/) {}
    void timeBegin(std::string_view /*name*/, const Parameters& = {}) {}
    void timeEnd(std::string_view /*name*/, const Parameters& = {}) {}
};

/// The hook for leaderboards and achievements.
class plGameCenterT : public plTool {
    PL_DECLARE_CLASS(plGameCenterT, plTool);

public:
    bool available() const { return false; }
    void authenticateUser() {}
    void showAchievements() {}
    void showLeaderboard(std::string_view /*boardId*/) {}
    void reportScore(std::string_view /*id*/, double /*value*/) {}
    void reportAchievement(std::string_view /*id*/, double /*value*/) {}
};
