#pragma once

#include "core/data/DataView.h"
#include "core/data/Keys.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

/// What a step can ask of the game when it shows ("onTrigger") or when it ends ("onComplete"). The engine carries out
/// the holds and releases in this order; the last two only ever come at the end.
enum class TutorialAction {
    stopCreature,
    unstopCreature,
    pauseGame,
    resumeGame,
    disableNavigation,
    enableNavigation,
    disableBackNavigation,
    enableBackNavigation,
    disableInput,
    enableInput,
    stopTimer,
    resumeTimer,
    unlockNext,
    completeTutorial,
};

/// The element of a step that asks for each action, in the order of the actions.
inline constexpr std::array<std::pair<TutorialAction, std::string_view>, 14> tutorialActions{{
    {TutorialAction::stopCreature, "stopCreature"},
    {TutorialAction::unstopCreature, "unstopCreature"},
    {TutorialAction::pauseGame, "pauseGame"},
    {TutorialAction::resumeGame, "resumeGame"},
    {TutorialAction::disableNavigation, "disableNavigation"},
    {TutorialAction::enableNavigation, "enableNavigation"},
    {TutorialAction::disableBackNavigation, "disableBackNavigation"},
    {TutorialAction::enableBackNavigation, "enableBackNavigation"},
    {TutorialAction::disableInput, "disableInput"},
    {TutorialAction::enableInput, "enableInput"},
    {TutorialAction::stopTimer, "stopTimer"},
    {TutorialAction::resumeTimer, "resumeTimer"},
    {TutorialAction::unlockNext, "unlockNext"},
    {TutorialAction::completeTutorial, "completeTutorial"},
}};

static_assert([] {
    for (std::size_t i = 0; i < tutorialActions.size(); ++i)
        if (static_cast<int>(tutorialActions[i].first) != static_cast<int>(i))
            return false;
    return static_cast<int>(TutorialAction::completeTutorial) + 1 == static_cast<int>(tutorialActions.size());
}());

constexpr std::string_view elementOf(TutorialAction action)
{
    return tutorialActions[static_cast<int>(action)].second;
}

/// The card of a tutorial step.
struct TutorialPopData : DataView {
    plXml layout() const { return xml["layout"]; }
    /// A dialog has buttons. Any other card stays until the player has done what it asks.
    bool isDialog() const { return xml["mode"].text() == "dialog"; }
    std::string_view title() const { return xml["title"].text(); }
    std::string_view copy() const { return xml["copy"].text(); }
    std::string_view pictureAtlas() const { return xml["texture"].text("atlas"); }
    std::string_view pictureFrame() const { return xml["texture"].text(); }
};

struct TutorialStepData : DataView {
    /// The elements that a step may hold besides its actions.
    static constexpr std::array<std::string_view, 4> parts{"pop", "arrow", "targetSquad", "pushTutorial"};

    /// Whether the engine reads an element of that name in a step.
    static bool reads(std::string_view element);

    /// Its place in the tutorial, from 1.
    int number = 0;

    std::string_view id() const { return xml.text("id"); }
    /// What messages call it.
    std::string name() const { return id().empty() ? pl::toText(number) : std::string(id()); }

    TutorialPopData pop() const { return {{xml[parts[0]]}}; }
    plXml arrow() const { return xml[parts[1]]; }
    /// A squad id, or "off".
    plXml targetSquad() const { return xml[parts[2]]; }
    std::vector<std::string_view> pushedTutorials() const { return pl::split(xml[parts[3]].text()); }

    /// Whether the step asks for the action at that moment, which is "onTrigger" or "onComplete".
    bool asksFor(TutorialAction action, std::string_view moment) const
    {
        return xml[elementOf(action)].text() == moment;
    }
};

/// A tutorial of tutorials.xml.
struct TutorialData : DataView {
    static TutorialData find(std::string_view id)
    {
        return {{dataFile(key::tutorials_xml).child("tutorial", "id", id)}};
    }

    std::string_view id() const { return xml.text("id"); }
    std::string_view title() const { return xml.text("title"); }
    std::string_view queue() const { return xml.text("queue"); }
    /// Whether the first step shows without the game unlocking it.
    bool isAuto() const { return xml.isTrue("auto"); }
    bool canBeSkipped() const { return xml.isTrue("skip"); }

    std::vector<TutorialStepData> steps() const;
    TutorialStepData step(int number) const;
    /// The only step with that id, or else the one with that number.
    TutorialStepData step(std::string_view name) const;
};
