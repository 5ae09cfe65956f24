#include "core/profile/Profile.h"

// The battle lies in the layer above, so its classes are asked for by name.

void Profile::onGetPlayer()
{
    renewHeld("player", "game.player.Player");
}

void Profile::onGetLevel(std::string_view mapId, std::string_view levelId)
{
    const std::string map = mapId.empty() ? currentMapID() : std::string(mapId);
    const std::string level = levelId.empty() ? currentLevelID() : std::string(levelId);
    if (plObject* made = renewHeld("level", "game.level.Level")) {
        made->callMethod(msg::setupLevel, map, level);
        globals().set(key::currentLevel, made->as<plElement>());
    }
}

void Profile::onGetGame()
{
    renewHeld("game", "game.Game");
}

plObject* Profile::renewHeld(plName name, std::string_view typeName)
{
    releaseHeld(name);
    return gob(name, typeName);
}

void Profile::releaseHeld(plName name)
{
    if (plObject* held = link().get(name))
        held->release();
}

void Profile::bank(const plSelector<int()>& loot)
{
    if (plObject* player = link().get("player"))
        addGold(player->callMethod(loot).value_or(0));
    save();
}
