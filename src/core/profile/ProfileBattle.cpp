/*
 * Makes, replaces and releases the battle's objects, each held under a name in link(), and banks
 * the player's loot.
 */
#include "core/profile/Profile.h"

#include "playloom/core/plClassName.h"

// The battle lies in the layer above, so its classes are asked for by name.

namespace {
const plClassName playerClass{"game.player.Player"};
const plClassName levelClass{"game.level.Level"};
const plClassName gameClass{"game.Game"};
} // namespace

void Profile::onGetPlayer()
{
    renewHeld("player", playerClass);
}

void Profile::onGetLevel(std::string_view mapId, std::string_view levelId)
{
    // An empty name stands for the choice in the settings.
    const std::string map = mapId.empty() ? currentMapID() : std::string(mapId);
    const std::string level = levelId.empty() ? currentLevelID() : std::string(levelId);
    if (plObject* made = renewHeld("level", levelClass)) {
        // Set up first: currentLevel names the new level only once this call has returned.
        made->callMethod(msg::setupLevel, map, level);
        globals().set(key::currentLevel, made->as<plElement>());
    }
}

void Profile::onGetGame()
{
    renewHeld("game", gameClass);
}

plObject* Profile::renewHeld(plName name, const plClassName& className)
{
    releaseHeld(name);
    // Null if the name leads to no class; the old object has been released even then.
    return className.type() ? gob(name, className.text()) : nullptr;
}

void Profile::releaseHeld(plName name)
{
    if (plObject* held = link().get(name))
        held->release();
}

void Profile::bank(const plSelector<int()>& loot)
{
    // Without a player or an answer nothing is added, but the store is still written.
    if (plObject* player = link().get("player"))
        addGold(player->callMethod(loot).value_or(0));
    save();
}
