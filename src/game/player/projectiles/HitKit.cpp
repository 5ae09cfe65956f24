/*
 * Turns a hit into effects and sounds by reading the tags and armour of the target. The functions
 * keep no state: pictures and sounds leave as messages through effect and sound, so no projectile
 * has to own them. The list functions name the atlases that the matching effects draw from and
 * must be kept in step with them.
 */
#include "game/player/projectiles/HitKit.h"

#include "core/SoundLayers.h"

namespace {

constexpr double splatFps = 12;
constexpr double groundScatter = 5;
constexpr std::string_view dustAtlases[] = {"Dust_poof1", "Dust_poof2", "Dust_poof3"};

/// The first that the target is made of counts.
constexpr struct {
    plName material;
    plName sound;
} materialSounds[] = {
    {tags::squishy_small, "squish_hit_small"},
    {tags::squishy_large, "squish_hit_large"},
    {tags::house, "House_Damaged"},
    {tags::castle, "structure_castle_damage"},
    {tags::stone, "structure_stone_damage"},
    {tags::wood, "structure_wood_damage"},
};

} // namespace

void hitKit::listSplats(plAtlasList& atlases)
{
    atlases.insert(atlases.end(), {"debrisSplat", "bloodSplat"});
}

void hitKit::listSparks(plAtlasList& atlases)
{
    atlases.insert(atlases.end(), {"armorHit_small", "armorHit_big"});
}

void hitKit::listStrikeSet(plAtlasList& atlases)
{
    listSplats(atlases);
    atlases.insert(atlases.end(), std::begin(dustAtlases), std::end(dustAtlases));
    listSparks(atlases);
}

void hitKit::splat(Point at, LevelElement& target)
{
    effect(target.tag().check(tags::rockMaterial) ? "debrisSplat" : "bloodSplat", at, splatFps);
}

void hitKit::armorSpark(Point at, LevelElement& target)
{
    // A target without armour gives no spark, and every rating above NONE other than LIGHT gets
    // the big one.
    if (const int armor = target.entity().armorRating; armor > Entity::NONE)
        effect(armor == Entity::LIGHT ? "armorHit_small" : "armorHit_big", at);
}

void hitKit::materialSound(LevelElement& target)
{
    // The order of the table decides: a target tagged both castle and stone sounds like a castle.
    // One with none of these tags stays silent.
    for (const auto& [material, id] : materialSounds)
        if (target.tag().check(material))
            return sound(id);
}

void hitKit::dust(Point at)
{
    // Any of the three may be picked, so a user of dust has to list them all.
    const std::string_view atlas = plObject::pick(dustAtlases);
    effect(atlas, roughly(at));
}

Point hitKit::roughly(Point at)
{
    return {at.x, at.y + plObject::rand(groundScatter)};
}

void hitKit::effect(std::string_view atlas, Point at, double fps)
{
    plObject::shout(msg::SpawnEffect, {.atlas = atlas, .at = at, .fps = fps});
}

void hitKit::sound(plName id)
{
    plObject::shout(msg::LevelSoundPlay, id, false, soundLayer::ui);
}
