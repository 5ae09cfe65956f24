#pragma once

#include "game/level/LevelElement.h"

/// The building at the end of a level with its two flags, the goblins' flying and the player's furled.
class FlagBuilding : public LevelElement {
    PL_DECLARE_CLASS(FlagBuilding, LevelElement);

public:
    static void listAtlases(plAtlasList& atlases);

    void onSorted() override;

protected:
    enum class Material { wood, stone };

    /// Whether the current level's id is even. One that is no number counts as 0.
    static bool levelIsEven();

    void build(Material material);
    /// Has the animations "idle" and "tearDown".
    lmGpuAnimatedSpriteNode& enemyFlag() const { return *scene().get<lmGpuAnimatedSpriteNode>("enemyFlag"); }
    /// Has the animations "idle" and "unravel".
    lmGpuAnimatedSpriteNode& playerFlag() const { return *scene().get<lmGpuAnimatedSpriteNode>("playerFlag"); }

private:
    void addFlag(plName id, std::string_view atlas, std::string_view change);

    void onPause() override { scene().whisper(msg::pause); }
    void onResume() override { scene().whisper(msg::resume); }
};
