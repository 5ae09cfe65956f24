/*
 * Runs the player's fortress in battle: its setup from the profile, its walking and standing, and
 * its answers to damage and healing. Setup fills in the health, builds the drake with its
 * fortress, and only then publishes the object globally and announces it as ready. From there
 * messages drive it, and the states "walk" and "stopped" decide whether the level scrolls. A
 * health update goes out to listeners and is compared with the last value, kept in `Player`, to
 * choose a cry of pain.
 */
#include "game/player/Creature.h"

#include "core/SoundLayers.h"
#include "core/profile/Profile.h"
#include "core/tutorial/NamedSteps.h"
#include "game/level/Level.h"
#include "game/player/Player.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "playloom/tools/plSoundT.h"

PL_DEFINE_CLASS(Creature);

namespace {

/// The drake's picture, less the head, the tail and the legs.
constexpr Rect picture{-99, -270, 505, 290};
// Taken off on both sides, which gives a collider at x -99 + 150 = 51 and y -270 + 60 = -210, with
// width 505 - 300 = 205 and height 290 - 120 = 170.
constexpr Point bodyInset{150, 60};

/// The drake groans when its health falls to this.
constexpr int lowHealth = 100;

struct Flinch {
    int leastLoss;
    double volume;
    double chance;
};

// Sorted by falling loss, because the first row that fits wins. A loss of 45 passes over 61 and 50
// and stops at 40, with volume 0.8 and chance 0.3. A loss under 20 makes no sound.
constexpr Flinch flinches[] = {{61, 1, 0.1}, {50, 0.9, 0.2}, {40, 0.8, 0.3}, {30, 0.7, 0.4}, {20, 0.6, 0.5}};
constexpr plName flinchSounds[] = {"drake_flinch1", "drake_flinch2", "drake_flinch3"};

} // namespace

void Creature::LoadLevelCastleAssets()
{
    // The name is kept so that `onRelease` unloads this same atlas, whatever castle the profile
    // holds by then.
    castleAtlas_ = Profile::current()->currentCastleXML().atlas();
    lmGpuTextureLibrary::loadTexture(castleAtlas_);
}

Point Creature::makeTargetPoint()
{
    const Rect& body = collider().rect;
    return {x + body.x + rand(body.width), y() + body.y + rand(body.height)};
}

Point Creature::getCenterPoint()
{
    const Rect& body = collider().rect;
    return {x + body.x + body.width / 2, y() + body.y + body.height / 2};
}

void Creature::loaded()
{
    const CastleData data = Profile::current()->currentCastleXML();
    entity().maxHealth = data.health();
    entity().setHealth(data.health());
    Player::current()->maxHealth = data.health();
    entity().armorRating = Entity::NONE;
    setupEntityFromXML(data.stats());

    buildDrake();
    teachToWalk();
    SetCastle(data.id());
    collider().boundingBox({picture.x + bodyInset.x, picture.y + bodyInset.y, picture.width - 2 * bodyInset.x,
                            picture.height - 2 * bodyInset.y});

    // Set before the message below, so that whoever hears it can already use `current()`.
    globals().set(key::creature, this);
    start();
    shout(msg::CreatureReady, true);
}

void Creature::setupEntityFromXML(const std::vector<plXml>& stats)
{
    for (const plXml& stat : stats)
        entity().setField(stat.text("attribute"), stat.text() == "true" ? 1 : stat.number());
}

// Falling to the low mark takes precedence: 130 to 95 plays "drake_hurt" and not the flinch for a
// loss of 30. A heal gives a negative loss and matches no row.
void Creature::voicePain(int healthBefore, int healthAfter)
{
    if (healthBefore > lowHealth && healthAfter <= lowHealth) {
        sound().play("drake_hurt", false, soundLayer::ui);
        return;
    }
    for (const Flinch& flinch : flinches) {
        if (static_cast<double>(healthBefore) - healthAfter >= flinch.leastLoss) {
            chanceSoundPlay(flinch.volume, flinch.chance, flinchSounds);
            return;
        }
    }
}

plSound* Creature::chanceSoundPlay(double volume, double chance, std::span<const plName> names)
{
    if (rand(1) > chance)
        return nullptr;
    return Level::playSound(pick(names), false, soundLayer::ui, volume);
}

void Creature::onPreCreate()
{
    Super::onPreCreate();
    $group("walk", "creature_movement");
    $group("stopped", "creature_movement");
}

void Creature::onRelease()
{
    lmGpuTextureLibrary::unloadTexture(castleAtlas_);
}

// Requests are counted. With two open, the first withdrawal leaves one and the fortress stays put;
// only the second brings the count to zero and sets it walking.
void Creature::onStopRequest()
{
    ++stopsRequested_;
    $activate("stopped");
}

void Creature::onStopDerequest()
{
    // A tutorial that was left half-way can withdraw a request that it made in an earlier battle.
    if (stopsRequested_ > 0 && --stopsRequested_ == 0)
        $activate("walk");
}

void Creature::onHealCreature(double amount)
{
    // A heal that lands in the tick in which the fortress falls would leave a lost battle with health.
    if (entity().health() <= 0)
        return;
    sound().play("heal_sound", false, soundLayer::ui);
    entity().setHealth(entity().health() + amount);
}

void Creature::onHealthUpdated(double health, double maxHealth)
{
    // Rounded up, so 1 of 300 reads as 1 percent and not as 0. A maximum of zero gives 0 instead
    // of a division by it.
    shout(msg::UpdateHealth, maxHealth > 0 ? std::ceil(health / maxHealth * 100) : 0);
    shout(msg::UpdateHealthWithValues, health, maxHealth);
    int& mirrored = Player::current()->health;
    // `Player` still holds the previous whole value here, and the exchange hands it over while
    // storing the new one.
    const int before = std::exchange(mirrored, pl::toWhole(health));
    voicePain(before, mirrored);
}

void Creature::onTakeDamage()
{
    if (Profile::current()->currentMapID() != "0" || Profile::current()->currentLevelID() != "1")
        return;
    shout(msg::UnlockTutorialStep, tutorialStep::onboardPlay, tutorialStep::takeDamage);
    shout(msg::AttemptTutorials);
}

void Creature::$walk_onEnter()
{
    shout(msg::ChangeLevelSpeed, walkingSpeed);
    shout(msg::CreatureMoving);
    actor().play("walk");
    castle().play("rock");
}

void Creature::$stopped_onEnter()
{
    actor().play("idle");
    castle().stop();
    shout(msg::CreatureStopped);
}
