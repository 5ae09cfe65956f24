/*
 * Turns the type names that level designs use into what a trigger puts on the field. Two constant
 * tables pair such a name with a second one, and a lookup scans them from the top. A doodad's
 * second name goes into the `Spawnable` as it is, while an enemy's is first resolved to a class of
 * the `game.enemies` package. The victory flag stands in neither table, so both public functions
 * deal with it by hand. Nothing is kept between calls.
 */
#include "game/level/TriggerTypes.h"

#include "game/level/Effects.h"
#include "game/level/VictoryFlag.h"
#include "playloom/core/plClassName.h"

#include <algorithm>

namespace {

constexpr plPackage enemies{"game.enemies"};

// The meaning of `spawns` depends on the table: text passed on beside `Doodad::Class`, or the name
// of an enemy class. It cannot be worked out from the key, since "RockElemental_spawn" stands for
// "Elemental_Rock".
struct Row {
    std::string_view type;
    std::string_view spawns;
};

constexpr Row doodadFrames[] = {
    {"Rock1_doodad", "stylizedRock01"}, {"Rock2_doodad", "stylizedRock02"}, {"Rock3_doodad", "stylizedRock03"},
    {"Rock4_doodad", "stylizedRock04"}, {"Rock5_doodad", "stylizedRock05"},
};

// The level designs depend on these keys, irregular as they are.
constexpr Row enemyClasses[] = {
    {"TutorialEnemy_close", "TutorialEnemy_close"},
    {"TutorialEnemy_far", "TutorialEnemy_far"},
    {"trainingClobberfiend_Standard_spawn", "TrainingClobberfiend_Standard"},
    {"trainingLootBarrel_spawn", "TrainingLootBarrel"},
    {"trainingGoblinHouse_Standard_spawn", "TrainingGoblinHouse_Standard"},
    {"DartGoblin_Standard_spawn", "DartGoblin_Standard"},
    {"DartGoblin_Armored_spawn", "DartGoblin_Armored"},
    {"DartGoblin_Cinder_spawn", "DartGoblin_Cinder"},
    {"DartGoblin_Rage_spawn", "DartGoblin_Rage"},
    {"Clobberfiend_Standard_spawn", "Clobberfiend_Standard"},
    {"Clobberfiend_Armored_spawn", "Clobberfiend_Armored"},
    {"Clobberfiend_HeavyArmored_spawn", "Clobberfiend_HeavyArmored"},
    {"ClobberKing_Standard_spawn", "ClobberKing_Standard"},
    {"ClobberKing_Armored_spawn", "ClobberKing_Armored"},
    {"ClobberKing_Cinder_spawn", "ClobberKing_Cinder"},
    {"GorehornMinor_Standard_spawn", "GorehornMinor_Standard"},
    {"GorehornGreater_Standard_spawn", "GorehornGreater_Standard"},
    {"BattleMage_Standard_spawn", "BattleMage_Standard"},
    {"BattleMage_Rage_spawn", "BattleMage_Rage"},
    {"BattleMage_Cinder_spawn", "BattleMage_Cinder"},
    {"RockElemental_spawn", "Elemental_Rock"},
    {"CinderElemental_spawn", "Elemental_Cinder"},
    {"SupportWizard_Standard_spawn", "SupportWizard_Standard"},
    {"SupportWizard_Cinder_spawn", "SupportWizard_Cinder"},
    {"SupportWizard_Rage_spawn", "SupportWizard_Rage"},
    {"DoomWagonLvl1_Standard_spawn", "DoomWagonLvl1_Standard"},
    {"DoomWagonLvl2_Standard_spawn", "DoomWagonLvl2_Standard"},
    {"DoomWagonLvl3_Standard_spawn", "DoomWagonLvl3_Standard"},
    {"Glider_Standard_spawn", "Glider_Standard"},
    {"Glider_Rage_spawn", "Glider_Rage"},
    {"Dirigible_Standard_spawn", "Dirigible_Standard"},
    {"GoblinCastle01_Standard_spawn", "GoblinCastle01_Standard"},
    {"GoblinCastle02_Standard_spawn", "GoblinCastle02_Standard"},
    {"GoblinCastle03_Standard_spawn", "GoblinCastle03_Standard"},
    {"GoblinCastleWall_Small_Spawn", "GoblinCastleWall_Small"},
    {"GoblinCastleWall_Medium_Spawn", "GoblinCastleWall_Medium"},
    {"GoblinCastleWall_Large_Spawn", "GoblinCastleWall_Large"},
    {"DartTower_Standard_spawn", "DartTower_Standard"},
    {"DartTower_Cinder_spawn", "WizardTower_Cinder"},
    {"GoblinHouse_Standard_spawn", "GoblinHouse_Standard"},
    {"GoblinMine01_Spawn", "GoblinMine01"},
    {"GoblinMine02_Spawn", "GoblinMine02"},
    {"Spiketrap_Standard_spawn", "Spiketrap_Standard"},
    {"Ballista_Standard_spawn", "Ballista_Standard"},
    {"TownHall_Rage_spawn", "TownHall_Rage"},
    {"WizardTower_Standard_spawn", "WizardTower_Standard"},
    {"WizardTower_Cinder_spawn", "WizardTower_Cinder"},
    {"Loot_Barrel_spawn", "Loot_Barrel"},
    {"Loot_Wagon_spawn", "Loot_Wagon"},
    {"Loot_WheelBarrow_spawn", "Loot_WheelBarrow"},
};

// Compares whole keys with regard to case, so "GoblinMine01_Spawn" is found and
// "GoblinMine01_spawn" is not. The pointer leads into a constant table and stays valid for the
// whole run; null means that there is no such key.
const Row* find(std::span<const Row> rows, std::string_view type)
{
    const auto row = std::ranges::find(rows, type, &Row::type);
    return row != rows.end() ? &*row : nullptr;
}

} // namespace

// The victory flag comes first, then the doodads, then the enemies, both in table order. The views
// point at string literals, so they outlive the vector.
std::vector<std::string_view> triggerType::spawning()
{
    std::vector<std::string_view> types{victory};
    std::ranges::transform(doodadFrames, std::back_inserter(types), &Row::type);
    std::ranges::transform(enemyClasses, std::back_inserter(types), &Row::type);
    return types;
}

std::optional<Spawnable> triggerType::spawnableOf(std::string_view type)
{
    if (type == victory)
        return Spawnable{VictoryFlag::Class};
    if (const Row* doodad = find(doodadFrames, type))
        return Spawnable{Doodad::Class, doodad->spawns};
    if (const Row* enemy = find(enemyClasses, type)) {
        // The class name is plain text that the compiler cannot check against the package. A row
        // whose name yields no `LevelElement` class is reported here, whereas an unknown type goes
        // straight to the empty answer without a report.
        if (const auto found = plType<LevelElement>::checked(enemies.find(enemy->spawns)))
            return Spawnable{found};
        pl::fault("there is no enemy class", enemy->spawns);
    }
    return std::nullopt;
}
