/*
 * Registers the built-in recordings under their ids and decides which sound layers are muted. Both
 * settings go through the same two helpers, which use the current profile or, without one, the
 * application settings of the `ProfileManager`. The setters save first and then call
 * `onMuteSettingsUpdated`, which works out each layer's state afresh from the settings and the
 * background flag.
 */
#include "core/sound/SoundLibrary.h"

#include "assets/RequireBuiltIn.h"
#include "core/SoundLayers.h"
#include "core/profile/Profile.h"
#include "core/profile/ProfileManager.h"
#include "playloom/tools/plSoundT.h"

#include <fmt/format.h>

PL_DEFINE_CLASS(SoundLibrary);

namespace {

// Each id is also the name of its recording, so its spelling has to match the asset exactly, odd
// capitals included.
constexpr plName ids[] = {
    // Music.
    "TZ_DesertV3", "TZ_MenuV1", "TZ_PrepV2", "TZ_LossV1", "TZ_WinV1",
    // The interface and the cues of a battle.
    "Castle_Select", "It_tap", "Level_Select", "purchase", "map_transition", "Tab_Select", "Squad_drop_neg",
    "Squad_drop_pos", "cp_lvl_up", "New_CommandPoint", "squad_ai", "squad_ready_v1", "squad_ready_v2", "squad_ready_v3",
    "timer_tick", "timer_end", "new_hint", "flag_drop", "explode", "heal_sound",
    // Hits and damage.
    "rocks_sm_hit_rev", "squish_hit_small", "squish_hit_large", "Trebucheut_Hit", "loot_loss", "House_Damaged",
    "structure_castle_damage", "structure_stone_damage", "structure_wood_damage",
    // Launches, research and treasure.
    "balista_launch", "magic_launch", "Bow_TYpes", "Crossbow", "trebuchet_launch", "catapult_launch", "research_damage",
    "reserch_defence", "research_range", "research_reload", "treasure_grab",
    // The drake.
    "drake_flinch1", "drake_flinch2", "drake_flinch3", "drake_hurt",
    // Enemies.
    "mage_entr", "goblin_entr", "goblin_run_rev", "goblin_run", "goblin_death", "Allwagon_roll", "clobber_attack",
    "clobber_death", "clobber_entr", "clobber_flinch", "golem_assemble", "golem_death", "golem_pound", "mage_attack",
    "mage_death", "mage_teleport", "magic_hit_small", "shaman_attack", "shaman_death", "shaman_flinch",
    "House_Destroyed", "structure_castle_destroyed", "structure_stone_destroyed", "structure_wood_destroyed",
    "wagon_death", "gorehom_entr", "gorehorn_attack_cannon", "Gorehorn_Melee", "gorehorn_a_flinch", "gorehorn_death",
    "ragedart_run"};

/// One of the two settings: its name in the application's settings, and its accessors in a profile.
struct MuteSetting {
    std::string_view name;
    // Pointers to the profile's accessors let `isMuted` and `saveMuted` serve both settings
    // without a branch for each.
    bool (Profile::*read)();
    void (Profile::*write)(bool muted);
};

// The names must equal those of `saved::music` and `saved::soundFX`, under which the
// `ProfileManager` writes the defaults.
constexpr MuteSetting music{"music", &Profile::musicMute, &Profile::setMusicMute};
constexpr MuteSetting soundFX{"soundFX", &Profile::soundFXMute, &Profile::setSoundFXMute};

bool isMuted(const MuteSetting& setting)
{
    if (Profile* profile = Profile::current())
        return (profile->*setting.read)();
    // The manager is used unchecked, so it must have registered itself before this is reached
    // without a profile. `onCreate` below already gets here.
    return plGlobalsT::get(key::profileManager)->appSettingsBlob().isTrue(setting.name);
}

void saveMuted(const MuteSetting& setting, bool muted)
{
    if (Profile* profile = Profile::current()) {
        (profile->*setting.write)(muted);
        // With a profile chosen, the application settings stay as they were.
        return;
    }
    ProfileManager& manager = *plGlobalsT::get(key::profileManager);
    manager.appSettingsBlob().set(setting.name, muted);
    manager.saveProfileBlob();
}

} // namespace

void SoundLibrary::setInBackground(bool inBackground)
{
    // The flag is set before the update, which reads it.
    inBackground_ = inBackground;
    onMuteSettingsUpdated();
}

bool SoundLibrary::musicMute() const
{
    return isMuted(music);
}

void SoundLibrary::setMusicMute(bool muted)
{
    saveMuted(music, muted);
    onMuteSettingsUpdated();
}

bool SoundLibrary::soundFXMute() const
{
    return isMuted(soundFX);
}

void SoundLibrary::setSoundFXMute(bool muted)
{
    saveMuted(soundFX, muted);
    onMuteSettingsUpdated();
}

void SoundLibrary::onCreate()
{
    listen();
    plSoundT::layer(soundLayer::music).setBus(platform::Bus::music);
    onMuteSettingsUpdated();
    globals().set(key::soundLibrary, this);
}

void SoundLibrary::onMuteSettingsUpdated()
{
    // The background flag is combined with the setting and never saved as one, so music that the
    // player muted stays muted on return: false || true is true.
    plSoundT::layer(soundLayer::music).setMuted(inBackground_ || musicMute());
    // One setting governs both effect layers.
    for (const plName effects : {soundLayer::ui, soundLayer::enemies})
        plSoundT::layer(effects).setMuted(inBackground_ || soundFXMute());
}

void SoundLibrary::onSoundsLoaded()
{
    for (const plName id : ids) {
        // For example, `It_tap` is read from sounds/It_tap.ogg and registered as `It_tap`.
        const std::string_view recording = requireBuiltIn(fmt::format("sounds/{}.ogg", id.text()));
        plSoundT::add(platform::Sound::fromBytes(std::string(recording), pl::toText(id)), id);
    }
}
