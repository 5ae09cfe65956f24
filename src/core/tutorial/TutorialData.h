#pragma once

#include "core/data/DataView.h"
#include "core/data/Keys.h"

#include <string>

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
    /// Its place in the tutorial, from 1.
    int number = 0;

    std::string_view id() const { return xml.text("id"); }
    /// What messages call it.
    std::string name() const { return id().empty() ? pl::toText(number) : std::string(id()); }

    TutorialPopData pop() const { return {{xml["pop"]}}; }
    plXml arrow() const { return xml["arrow"]; }
    /// A squad id, or "off".
    plXml targetSquad() const { return xml["targetSquad"]; }
    std::vector<std::string_view> pushedTutorials() const { return pl::split(xml["pushTutorial"].text()); }

    /// Whether the step asks for the action at that moment, which is "onTrigger" or "onComplete".
    bool asksFor(std::string_view action, std::string_view moment) const { return xml[action].text() == moment; }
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
