/*
 * Describes the goblin castles as data for Stronghold, with no class of their own. Four armaments
 * say what is shot and how; each castle combines some of them with volley times into batteries,
 * and stronghold() adds what the castles have in common. The finished variants go into castles,
 * from which castleClasses is built, so castles must be defined first.
 */
#include "game/enemies/Stronghold.h"
#include "game/enemies/projectiles/EnemyArrow.h"
#include "game/enemies/projectiles/EnemyMissile.h"

namespace {

// Given to the spears alone; the other armaments leave firingPoints at its default.
constexpr Point battlements[] = {{100, -360}, {90, -360}, {-130, -300}, {-50, -300}};

constexpr Stronghold::Armament arrows{.weapon = "weapon_arrow", .shot = GoblinCastle01_Arrow};
constexpr Stronghold::Armament fireArrows{.weapon = "weapon_firearrow", .shot = GoblinCastle02_FireArrow};
constexpr Stronghold::Armament fireballs{
    .weapon = "weapon_fireball", .shot = GoblinCastle02_MagicMissile_Cinder, .sound = "magic_launch"};
constexpr Stronghold::Armament spears{
    .weapon = "weapon_spear",
    .shot = GoblinCastle01_Spear,
    .ballistics = {.vxStart = 400, .vxRand = 20, .gravityStart = 200, .gravityBonus = 50, .gravityRand = 20},
    .sound = "Crossbow",
    .firingPoints = battlements};

// The rows of castles fill these fields by position. Swapping depth and spawnOffset here would
// still compile, but the first castle would get a depth of -260 and a spawn offset of 15.
struct Castle {
    std::string_view name;
    std::string_view atlas;
    Point offset;
    ColliderShape shape;
    double depth;
    double spawnOffset;
    // In the arrows of the first castle, a draw of 0.2 takes the six times from 0 to 500, 0.9
    // takes 100, 300 and 500, and 0.5 takes 0, 100, 300 and 400. A time listed twice stands for
    // two shots at once.
    std::vector<Stronghold::Battery> batteries;
};

// Tags, health bar scale, layer, cycle, sound and troop atlases are set here, so a change to them
// reaches all three castles.
Stronghold::Variant stronghold(const Castle& castle)
{
    return {.name = castle.name,
            .body = {.atlas = castle.atlas,
                     .offset = castle.offset,
                     .shape = castle.shape,
                     .tags = {tags::structure, tags::rockMaterial, tags::castle},
                     .healthBarScale = 4,
                     .depth = {castle.depth},
                     .spawnOffset = castle.spawnOffset,
                     .layerName = layer::gpuLevel2},
            .batteries = castle.batteries,
            .cycleMs = {500, 2500},
            .destroyedSound = "structure_castle_destroyed",
            .troopAtlases = {"dartGoblin_standard", "clobberfiend_standard"}};
}

// clang-format off
const Stronghold::Variant castles[] = {
//               name                       atlas             offset        shape                              depth, spawn offset
    stronghold({"GoblinCastle01_Standard", "goblinCastle01", {-786, -850}, Body::box(-150, -350, 300, 350),   15, -260, {
    //                on a draw up to                         on a draw from                               otherwise
        {arrows,     {{0.35, {0, 100, 200, 300, 400, 500}},   {0.85, {100, 300, 500}},                     {0, 100, 300, 400}}},
        {spears,     {{0.35, {100, 300}},                     {0.85, {0, 100, 200, 300}},                  {0, 100, 300}}},
    }}),
    stronghold({"GoblinCastle02_Standard", "goblinCastle02", {-776, -840}, Body::box(-150, -450, 350, 450),   15, -290, {
        {arrows,     {{0.35, {100, 250, 300}},                {0.85, {0, 100, 200, 250}},                  {0, 100, 300, 400, 450}}},
        {spears,     {{0.35, {100}},                          {0.85, {0, 100, 200}},                       {0, 100}}},
        {fireArrows, {{0.35, {100, 100, 300, 300}},           {0.85, {0, 100, 200, 300, 300}},             {0, 100, 300}}},
    }}),
    stronghold({"GoblinCastle03_Standard", "goblinCastle03", {-656, -825}, Body::circle(500, {-150, -200}),   12, -320, {
        {arrows,     {{0.35, {100, 300}},                     {0.85, {0, 100, 200}},                       {0, 100, 300, 400}}},
        {spears,     {{0.35, {100}},                          {0.85, {0, 100, 200}},                       {0, 100}}},
        {fireArrows, {{0.35, {100, 100, 100, 300, 300, 300}}, {0.85, {0, 100, 100, 200, 300, 300, 300}},   {0, 100, 100, 300, 300}}},
        {fireballs,  {{0.5,  {100, 100, 300, 300}},           {0.85, {0, 100, 200, 200, 300, 300}},        {100, 300}}},
    }}),
};
// clang-format on

const plVariants<Stronghold> castleClasses{castles};

} // namespace
