#pragma once

#include "game/level/LevelElement.h"

/// The pile of loot that teaches collecting: until a collector has picked it up, it holds the fortress and the victory.
class TutorialLootPile final : public LevelElement, public IRecyclable {
    PL_DECLARE_CLASS(TutorialLootPile, LevelElement);

public:
    static constexpr std::string_view atlas = "lootPile01";
    static void listAtlases(plAtlasList& atlases) { atlases.push_back(atlas); }

private:
    void onCreate() override;
};
