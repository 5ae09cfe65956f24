/*
 * Holds the parts of a squad's description, which are built once and refilled for each squad,
 * along with the number of the squad they describe. Selection messages and the Recruit button both
 * end in setup().
 */
#pragma once

#include "gui/warRoom/InfoPane.h"

#include <array>

class AbilityInfoPane;
class InfoStatBar;
class RangeBarMinMax;

/// Describes the selected squad. Its Recruit button buys the squad, and after that its further units.
class SquadInfoPane : public InfoPane {
    PL_DECLARE_CLASS(SquadInfoPane, InfoPane);

public:
    /// Does nothing while the pane is hidden.
    void setup(int squadID);

private:
    // Also the size of pips_, so a squad with more units than this still shows only eight.
    static constexpr int mostPips = 8;

    void onCreate() override;
    void buildHeading();
    void buildStats();
    void showHeading(const SquadData& squad);
    void showStats(const SquadData& squad);
    void showUnits(const SquadData& squad);

    PL_METHOD(void, onSquadSelected)(int squadID);
    // A tapped socket takes the same path as a selected squad, including the check that skips the
    // one already described.
    PL_METHOD(void, onSelectUnitNode)(int squadID) { onSquadSelected(squadID); }
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    // Stays noSquad until setup() first runs while the pane is shown.
    int squadID_ = noSquad;
    lmSceneNode* pictureHolder_ = nullptr;
    plHandle<lmGpuSpriteNode> picture_;
    lmGpuTextNode* title_ = nullptr;
    lmGpuAnimatedSpriteNode* categoryIcon_ = nullptr;
    lmGpuTextNode* categoryText_ = nullptr;
    std::array<lmGpuAnimatedSpriteNode*, mostPips> pips_{};

    InfoStatBar* activationCost_ = nullptr;
    InfoStatBar* activationTime_ = nullptr;
    InfoStatBar* attack_ = nullptr;
    InfoStatBar* reloadTime_ = nullptr;
    RangeBarMinMax* range_ = nullptr;
    AbilityInfoPane* ability_ = nullptr;
};
