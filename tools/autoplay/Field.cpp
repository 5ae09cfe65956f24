/*
 * Gives the autoplayer its picture of a running battle. Squads are looked up until some are found
 * and then kept, whereas enemies are read afresh at each call from the tagged elements, with the
 * traits of their class looked up once and overlaid with present health and position.
 */
#include "autoplay/Field.h"

#include "game/Tags.h"
#include "game/player/Unit.h"

namespace autoplay {

int Station::unitsOn() const
{
    return static_cast<int>(std::ranges::count_if(squad->units(), &Unit::switchedOn));
}

const std::vector<Station>& Field::stations()
{
    if (stations_.empty()) {
        int socket = 0;
        for (plObject* object : plFactory::lookupType(Squad::Class)) {
            if (Squad* squad = object->as<Squad>(); squad->sid() != noSquad)
                stations_.push_back({socket, squad, Weapon(squad->sxml())});
            // Counts empty sockets too, so that the number stays the squad's place in the row:
            // with the first socket empty, the next squad has socket 1.
            ++socket;
        }
    }
    return stations_;
}

std::vector<Sighting> Field::enemies()
{
    std::vector<Sighting> seen;
    for (plElement* tagged : plTagT::getObjects(tags::enemy)) {
        auto* element = tagged->as<LevelElement>();
        if (!element || !element->alive())
            continue;
        if (!kinds_.contains(element->className()))
            kinds_[element->className()] = Foe::ofClass(element->className());

        Foe foe = kinds_[element->className()];
        foe.body = element->entity();
        // At least 1, since Gunner divides by it.
        foe.body.maxHealth = std::max(1.0, element->entity().health());
        foe.x = element->x;
        seen.push_back({element, foe});
    }
    return seen;
}

LevelElement* Field::pile()
{
    for (plElement* tagged : plTagT::getObjects(tags::collectable))
        return tagged->as<LevelElement>();
    return nullptr;
}

} // namespace autoplay
