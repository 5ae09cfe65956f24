#pragma once

#include "core/ui/Widget.h"

class Player;
class Profile;

/// The sheet that sets a battle's results against the level's goals and breaks its loot down. After a victory it is
/// also what records the level in the profile.
class LevelCompleteResults : public Widget {
    PL_DECLARE_CLASS(LevelCompleteResults, Widget);

public:
    /// `kind` is "victory", "loss" or "retreat". The panel has its origin at its centre.
    void setup(plName kind, lmGpuSceneNode& panel);

private:
    struct Medal;
    struct Takings;

    static Takings takingsOf(const Player& player, bool won);

    void buildMedals(const Player& player, Profile& profile, int loot);
    void buildMedal(const Medal& medal, bool held, std::string_view result, std::string_view goal);
    void buildBreakdown(const Player& player, const Takings& takings, bool won);
    void buildLine(double y, std::string_view label, Lettering labelLettering, std::string_view value,
                   Lettering valueLettering);
    void reportToAnalytics(plName kind, const Player& player, Profile& profile, int loot);

    lmGpuSceneNode* panel_ = nullptr;
};
