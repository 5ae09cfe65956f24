#include "game/level/LevelDesign.h"

#include "assets/AssetsLevels.h"
#include "game/level/LevelElement.h"
#include "game/level/TriggerTypes.h"
#include "playloom/utils/plXml.h"

#include <algorithm>

PL_DEFINE_CLASS(LevelDesign);

namespace {

/// Triggers sit on even steps; an odd one moves toward the start.
int snapped(double x)
{
    const int nearest = pl::toWhole(pl::roundHalfUp(x));
    return nearest - nearest % 2;
}

Trigger recordOf(const plXml& element)
{
    Trigger trigger{.type = std::string(element.text("type")), .x = snapped(element.number("x"))};
    if (trigger.type == triggerType::hint)
        trigger.hintID = element.text("hintID");
    else if (trigger.type == triggerType::tip)
        trigger.tipID = element.text("tipID");
    else if (trigger.type == triggerType::tutorial)
        trigger.tutID = element.text("tutID");
    return trigger;
}

void sortFromHighToLow(std::vector<Trigger>& triggers)
{
    std::ranges::stable_sort(triggers, std::greater{}, &Trigger::x);
}

} // namespace

std::vector<Trigger> LevelDesign::parse(const plXml& design)
{
    std::vector<Trigger> triggers;
    for (const plXml& element : design.children("trigger")) {
        Trigger& trigger = triggers.emplace_back(recordOf(element));
        for (const plXml& subElement : element.children("sub_trigger"))
            trigger.triggers.push_back(recordOf(subElement));
    }
    return triggers;
}

void LevelDesign::load(std::vector<Trigger> triggers)
{
    for (Trigger& trigger : triggers) {
        for (const Trigger& subTrigger : trigger.triggers)
            shout(msg::LoadLevelElement, subTrigger);
        sortFromHighToLow(trigger.triggers);
        shout(msg::LoadLevelElement, trigger);
    }
    sortFromHighToLow(triggers);
    triggers_ = std::move(triggers);
    fired_ = 0;
    loaded_ = true;
}

void LevelDesign::onPreRelease()
{
    for (const Trigger& trigger : triggers_)
        shout(msg::UnloadLevelElement, trigger);
}

void LevelDesign::onLoadLevelDesign(std::string_view designID)
{
    const plXml design = AssetsLevels::find(designID);
    if (!design) {
        log("[LevelDesign] there is no readable design", designID);
        return;
    }
    log("loading Level:", designID, "Version:", design.whole("version"));
    load(parse(design));
}

void LevelDesign::onStartPlay()
{
    if (loaded_)
        $activate("slide");
}

void LevelDesign::$slide_onUpdate()
{
    playHead_ -= LevelElement::levelSpeed() / Trigger::stepLength * plTime::deltaTS();
    bool tutorialUnlocked = false;
    while (fired_ < triggers_.size() && triggers_[fired_].x > playHead_) {
        const Trigger& trigger = triggers_[fired_++];
        tutorialUnlocked |= trigger.type == triggerType::tutorial;
        shout(msg::TriggerLevelElement, trigger);
    }
    if (tutorialUnlocked)
        shout(msg::AttemptTutorials);
}
