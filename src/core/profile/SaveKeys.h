#pragma once

#include "playloom/utils/plRecord.h"

#include <cstdint>
#include <string>

/// Every record and value of a slot's store and of the index store that code names, each declared once with its kind.
/// Records whose names come from the data (a level, a fortress, a squad, an enemy, a tip, a socket) are found by those
/// names under the sections below.
namespace saved {

// The slot's store, from its root.
inline constexpr plSection profile{"profile"};
inline constexpr plSection settings{"settings"};
inline constexpr plSection purse{"purse"};
inline constexpr plSection progress{"progress"};
inline constexpr plSection info{"info"};
inline constexpr plSection inventory{"inventory"};

// In `profile`.
inline constexpr plField<std::string> id{"id"};
inline constexpr plField<double> version{"version"};
inline constexpr plField<bool> setup{"setup"};

// In `settings`.
/// A new slot holds the text "1" here, and equipping a fortress stores its number.
inline constexpr plField<int> currentCastleID{"currentCastleID"};
inline constexpr plField<std::string> currentMapID{"currentMapID"};
inline constexpr plField<std::string> currentLevelID{"currentLevelID"};
inline constexpr plField<bool> skipBestiarys{"skipBestiarys"}, skipTips{"skipTips"}, skipTutorial{"skipTutorial"},
    skipWarroomWarning{"skipWarroomWarning"};
/// Also kept in the index store's `appSettings`, for when no slot is chosen.
inline constexpr plField<bool> soundFX{"soundFX"}, music{"music"};

// In `purse`.
inline constexpr plField<std::int64_t> gold{"gold"};

// In `progress`: the medals of all levels together, and each level's record under its map and its id.
inline constexpr plField<int> lootBadges{"lootBadges"}, killsBadges{"killsBadges"}, timeBadges{"timeBadges"},
    bonusBadges{"bonusBadges"};
inline constexpr plSection levelBlob{"levelBlob"};

// In a level's record.
inline constexpr plField<bool> won{"won"};
/// The best result in each discipline, and whether it has earned the medal.
inline constexpr plField<int> timeTaken{"timeTaken"}, lootTaken{"lootTaken"}, killCount{"killCount"};
inline constexpr plField<bool> timeBadge{"timeBadge"}, lootBadge{"lootBadge"}, killBadge{"killBadge"};

// In `info`: a flag for each enemy and tip that has been shown, under its id, and the tutorials' progress.
inline constexpr plSection bestiaryBlob{"bestiaryBlob"}, tipsBlob{"tipsBlob"}, tutorialBlob{"tutorialBlob"};

// In `tutorialBlob`: the queues of tutorials under their names, and a record for each tutorial under its id.
inline constexpr plSection queue{"queue"}, tutorial{"tutorial"};

// In a tutorial's record. A step that has been advanced is kept as a text, and one that was set back as a number.
inline constexpr plField<int> step{"step"};
/// The state of each step, under its number.
inline constexpr plSection steps{"steps"};
inline constexpr plField<bool> pushed{"pushed"}, complete{"complete"};

// In `inventory`: a record for each fortress and squad, under its id.
inline constexpr plSection castlesBlob{"castlesBlob"}, squadsBlob{"squadsBlob"};

// In a fortress's or a squad's record.
inline constexpr plField<bool> unlocked{"unlocked"}, newlyUnlocked{"newlyUnlocked"}, purchased{"purchased"};
/// A fortress's sockets, each holding a squad's id under the socket's number.
inline constexpr plSection bar{"bar"};
inline constexpr plField<bool> favorite{"favorite"};
inline constexpr plField<int> units{"units"};

// The index store, from its root.
inline constexpr plSection profiles{"profiles"}, appSettings{"appSettings"};

} // namespace saved
