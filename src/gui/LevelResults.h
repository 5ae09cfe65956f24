#pragma once

#include "core/ui/Widget.h"

#include <array>

/// Three rows that set the player's best kills, loot and time in a level against its goals, beside the medals won.
class LevelResults : public Widget {
    PL_DECLARE_CLASS(LevelResults, Widget);

public:
    struct Layout {
        /// Of the first row. The others, and then the legend, follow without a gap.
        Rect figuresBox;
        double captionsX;
        double points;
        /// The top-left corner of the three together.
        Point medals;
    };

    LevelResults& setup(lmGpuSceneNode& sheet, const Layout& layout);
    void describe(std::string_view mapId, std::string_view levelId);
    void hideMedals();

private:
    struct Row {
        lmGpuTextNode* figures = nullptr;
        lmGpuSceneNode* medal = nullptr;

        void show(std::string (*spell)(double), int best, std::optional<int> goal, bool medalWon) const;
    };

    std::array<Row, 3> rows_;
};
