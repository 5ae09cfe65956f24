/*
 * Reads a level design from XML into triggers and fires them as the world scrolls.
 * onLoadLevelDesign parses the design and passes the list to load, which announces the triggers
 * for loading and sorts them by falling x. After onStartPlay, the slide state moves the play head
 * and shouts each trigger that it passes, with fired_ marking the next one. Fired triggers stay in
 * the list, so that onPreRelease can announce their unloading.
 */
#include "game/level/LevelDesign.h"

#include "assets/AssetsLevels.h"
#include "game/level/LevelElement.h"
#include "game/level/TriggerTypes.h"
#include "playloom/utils/plXml.h"

#include <fmt/format.h>

#include <algorithm>

PL_DEFINE_CLASS(LevelDesign);

namespace {

/// Sixteen times the longest course of the campaign. Beyond it a design is broken or hostile, and spawning all of it
/// would freeze the battle.
constexpr std::size_t mostTriggers = 1000;

/// Triggers sit on even steps; an odd one moves toward the start.
int snapped(double x)
{
    const int nearest = pl::toWhole(pl::roundHalfUp(x));
    // The remainder keeps the sign of the number, so 7 becomes 6 and -7 becomes -6.
    return nearest - nearest % 2;
}

class Reader {
public:
    explicit Reader(std::string_view file) : file_(file) {}

    std::vector<Trigger> triggersOf(const plXml& design)
    {
        std::vector<Trigger> triggers;
        for (const plXml& element : design.children("trigger")) {
            if (!room())
                break;
            // The reference holds only for this pass, since the next emplace_back may move the
            // elements.
            Trigger& trigger = triggers.emplace_back(recordOf(element));
            for (const plXml& subElement : element.children("sub_trigger"))
                if (room())
                    trigger.triggers.push_back(recordOf(subElement));
        }
        if (read_ > mostTriggers)
            pl::reportDataMistake(
                file_, "level",
                fmt::format("more than {} triggers, far more than any course; the rest are left out", mostTriggers));
        return triggers;
    }

private:
    // Triggers and sub-triggers share one count, and a refused one counts too. The 1000th is still
    // read; the 1001st brings read_ to 1001, which is how triggersOf knows that something was left
    // out.
    bool room() { return ++read_ <= mostTriggers; }

    Trigger recordOf(const plXml& element) const
    {
        Trigger trigger{.type = std::string(element.text("type")), .x = snapped(element.number("x"))};
        if (const std::string_view x = element.text("x");
            x.find_first_not_of(" \t\r\n") != x.npos && !pl::parseNumber(x))
            pl::reportDataMistake(file_, fmt::format("trigger \"{}\"", trigger.type),
                                  fmt::format("x \"{}\" is no finite number, and is read as 0", x));
        // A trigger of an unknown kind is reported but stays in the list. An empty type passes
        // without a report.
        if (!trigger.type.empty() && !knows(trigger.type))
            pl::reportDataMistake(file_, fmt::format("trigger \"{}\" at x {}", trigger.type, trigger.x),
                                  "no such kind of trigger; it spawns nothing");
        if (trigger.type == triggerType::hint)
            trigger.hintID = element.text("hintID");
        else if (trigger.type == triggerType::tip)
            trigger.tipID = element.text("tipID");
        else if (trigger.type == triggerType::tutorial)
            trigger.tutID = element.text("tutID");
        return trigger;
    }

    static bool knows(std::string_view type)
    {
        return type == triggerType::hint || type == triggerType::tip || type == triggerType::tutorial ||
               triggerType::spawnableOf(type);
    }

    // Only a view, so the name must outlive the Reader. onLoadLevelDesign keeps its string in a
    // local for that long.
    std::string_view file_;
    std::size_t read_ = 0;
};

void sortFromHighToLow(std::vector<Trigger>& triggers)
{
    // Stable, so that triggers of a level at the same x fire in document order.
    std::ranges::stable_sort(triggers, std::greater{}, &Trigger::x);
}

} // namespace

std::vector<Trigger> LevelDesign::parse(const plXml& design, std::string_view file)
{
    return Reader(file).triggersOf(design);
}

void LevelDesign::load(std::vector<Trigger> triggers)
{
    for (Trigger& trigger : triggers) {
        // Sub-triggers are announced before the trigger that holds them, and still in document
        // order, as they are sorted only afterwards.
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
        pl::reportDataMistake("levels.xml", fmt::format("design \"{}\"", designID),
                              "names no level design, so the level has no foes and can never be won");
        // loaded_ is left as it was, so without an earlier design onStartPlay activates nothing.
        return;
    }
    log("loading Level:", designID, "Version:", design.whole("version"));
    const std::string file = AssetsLevels::fileOf(designID);
    std::vector<Trigger> triggers = parse(design, file);
    if (std::ranges::none_of(triggers, [](const Trigger& trigger) { return trigger.type == triggerType::victory; }))
        pl::reportDataMistake(file, "level",
                              fmt::format("no \"{}\" trigger, so the level can never be won", triggerType::victory));
    load(std::move(triggers));
}

void LevelDesign::onStartPlay()
{
    if (loaded_)
        $activate("slide");
}

void LevelDesign::$slide_onUpdate()
{
    // At a positive speed the head falls from 0 into negative steps. With the head at -10, a
    // trigger at x -7 is 3 steps past it, and one at -12 is still ahead.
    playHead_ -= LevelElement::levelSpeed() / Trigger::stepLength * plTime::deltaTS();
    bool tutorialUnlocked = false;
    // One update may fire several triggers. The list is sorted, so the loop can stop at the first
    // that is not yet due.
    while (fired_ < triggers_.size() && triggers_[fired_].x - playHead_ > Trigger::headTolerance) {
        const Trigger& trigger = triggers_[fired_++];
        tutorialUnlocked |= trigger.type == triggerType::tutorial;
        shout(msg::TriggerLevelElement, trigger);
    }
    // Shouted once, after all triggers due in this update, however many of them were tutorials.
    if (tutorialUnlocked)
        shout(msg::AttemptTutorials);
}
