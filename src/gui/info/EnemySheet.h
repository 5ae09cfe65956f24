#pragma once

#include "core/data/EnemyData.h"
#include "core/ui/Widget.h"

/// What a card says about an enemy, in battle and in the bestiary alike: its portrait, name and description, four
/// bars, its armour and its weaknesses. The card brings the parchment and the buttons.
///
///     sheet_ = &create<EnemySheet>().setup(face(), {.titleTop = -270, .figure = NumberUtils::formatNumber});
///     sheet_->describe("DartGoblin_Standard");
class EnemySheet : public Widget {
    PL_DECLARE_CLASS(EnemySheet, Widget);

public:
    /// The tint of an enemy that the player has not met.
    static constexpr platform::Color silhouette = 0x090D0A;

    struct Style {
        /// From the card's centre.
        double titleTop;
        double titlePoints = 60;
        /// Spells the value beside a bar.
        std::string (*figure)(double value);
    };

    /// `face` has its origin at the card's centre.
    EnemySheet& setup(lmGpuSceneNode& face, const Style& style);

    /// Each replaces what the sheet showed before. An id that names no enemy reads as empty texts and zeros.
    void describe(std::string_view enemyId);
    /// Gives away nothing but the enemy's outline.
    void conceal(std::string_view enemyId);

private:
    void startPage(std::string_view title, std::string_view description);
    lmGpuSpriteNode* buildPortrait(const EnemyData& enemy);
    void buildBars(const EnemyData& enemy, bool known);
    void buildIcons(const EnemyData& enemy);
    void buildIcon(std::string_view name, double x);
    lmGpuSpriteNode& piece(std::string_view atlas, std::string_view frame, Point place);

    Style style_{};
    lmGpuSceneNode* root_ = nullptr;
};
