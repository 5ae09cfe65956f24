/*
 * Sorts squads by the prefix of their command's link, and by category and passive flag. suits
 * tests a squad against a player's taste, while serviceOf names what it does; both spell out the
 * same healer, shield and research prefixes, so a change to one belongs in the other too.
 */
#include "autoplay/Taste.h"

#include "autoplay/Weapon.h"

#include <algorithm>

namespace autoplay {

std::optional<Taste> tasteNamed(std::string_view name)
{
    const auto found = std::ranges::find(tasteNames, name);
    if (found == std::end(tasteNames))
        return std::nullopt;
    // The position is the enum value: "research" at index 2 becomes Taste::research. Reordering
    // either list alone breaks this.
    return static_cast<Taste>(found - std::begin(tasteNames));
}

bool suits(Taste taste, const SquadData& squad)
{
    const std::string_view link = squad.command().link();
    switch (taste) {
    case Taste::healing:
        return link.starts_with("Healer_") || link.starts_with("ChantHealer_");
    case Taste::shields:
        return link.starts_with("BruteMage_defensive") || link.starts_with("Longbow_defensive");
    case Taste::research:
        return link.starts_with("Research_");
    case Taste::automatic:
        return squad.passive();
    case Taste::siege:
        return squad.category() == "siege";
    case Taste::magic:
        return squad.category() == "magic";
    case Taste::weapons:
        // Passive soldiers are left to the automatic taste, and a soldier whose Weapon does no
        // damage does not count.
        return squad.category() == "soldier" && !squad.passive() && Weapon(squad).fights();
    }
    return false;
}

Service serviceOf(const SquadData& squad)
{
    const std::string_view link = squad.command().link();
    if (link.starts_with("Healer_"))
        return Service::mends;
    if (link.starts_with("ChantHealer_"))
        return Service::chants;
    if (link.starts_with("BruteMage_defensive") || link.starts_with("Longbow_defensive"))
        return squad.passive() ? Service::shieldsByItself : Service::shields;
    if (link.starts_with("Research_"))
        return Service::studies;
    return Service::none;
}

} // namespace autoplay
