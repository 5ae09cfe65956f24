#include "autoplay/Warden.h"

#include "autoplay/Taste.h"
#include "game/Tags.h"
#include "game/player/BurdenDrake.h"
#include "game/player/Command.h"
#include "game/player/Player.h"
#include "game/player/Unit.h"

namespace autoplay {
namespace {

/// A mender is used once the fortress has lost this share of its health, so that little of the heal is wasted.
constexpr double hurtEnough = 0.04;
/// Anywhere on the field will do for a heal.
constexpr Point middleOfTheField{1000, 760};
/// The dome stands in front of the fortress for two seconds; it is raised when a missile is this close to landing.
constexpr double domeLeadSeconds = 0.8;
constexpr Point domeCentre{BurdenDrake::post.x - 110, BurdenDrake::post.y - 430};
constexpr double domeRadius = 300;
/// Flak bursts where it is aimed a moment after the tap, and only briefly.
constexpr double flakLeadSeconds = 0.45;
constexpr double flakFarthestX = 1650;
constexpr double flakNearestX = 900;

/// Whether a tap on the field would be taken: by the selected unit of a selected squad, or else by the first that is
/// ready.
bool ready(Squad& squad)
{
    if (const Unit* current = squad.currentSelectedUnit(); current && squad.selected())
        return current->currentCommand() && current->currentCommand()->ready();
    return std::ranges::any_of(squad.units(), [](const Unit* unit) {
        const Command* command = unit->currentCommand();
        return unit->switchedOn() && command && command->ready();
    });
}

std::vector<LevelElement*> missiles()
{
    std::vector<LevelElement*> flying;
    for (plElement* tagged : plTagT::getObjects(tags::enemy_projectile))
        if (auto* element = tagged->as<LevelElement>(); element && element->alive())
            flying.push_back(element);
    return flying;
}

Point ahead(const LevelElement& missile, double seconds)
{
    return {missile.x + missile.velX * seconds, missile.y() + missile.velY * seconds};
}

std::optional<Point> domeCall()
{
    for (const LevelElement* missile : missiles()) {
        const Point then = ahead(*missile, domeLeadSeconds);
        if (std::hypot(then.x - domeCentre.x, then.y - domeCentre.y) < domeRadius)
            return middleOfTheField;
    }
    return std::nullopt;
}

std::optional<Point> flakCall()
{
    for (const LevelElement* missile : missiles()) {
        const Point then = ahead(*missile, flakLeadSeconds);
        if (then.x > flakNearestX && then.x < flakFarthestX && then.y < Scene::groundY)
            return then;
    }
    return std::nullopt;
}

} // namespace

bool Warden::act()
{
    for (const Station& station : field_.stations()) {
        if (station.squad->isAuto() || !ready(*station.squad))
            continue;
        if (const auto place = call(station)) {
            if (station.squad->selected())
                hand_.tapField(*place);
            else
                hand_.selectSquad(station.socket);
            return true;
        }
    }
    return false;
}

std::optional<Point> Warden::call(const Station& station) const
{
    const Player& player = *Player::current();
    switch (serviceOf(station.squad->sxml())) {
    case Service::mends:
        if (player.health < player.maxHealth * (1 - hurtEnough))
            return middleOfTheField;
        return std::nullopt;
    case Service::shields:
        return station.squad->sxml().command().link().starts_with("Longbow") ? flakCall() : domeCall();
    default:
        return std::nullopt;
    }
}

} // namespace autoplay
