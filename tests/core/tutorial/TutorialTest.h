#pragma once

#include "core/Scene.h"
#include "core/profile/SavedGameTest.h"
#include "core/tutorial/Tutorial.h"
#include "core/tutorial/TutorialArrow.h"
#include "core/tutorial/TutorialPop.h"
#include "support/SceneTest.h"

/// Does for the queues "a" and "b" what every screen does for its own, and notes the steps that show.
class HostScreen : public plElement {
    PL_CLASS(HostScreen, plElement);

public:
    static void attempt(bool restart)
    {
        shout(msg::TriggerNextTutorialStep, "a", restart);
        shout(msg::TriggerNextTutorialStep, "b", restart);
    }

    /// Such as "walk.1 walk.aim ".
    std::string shown;
    /// Steps that the player has done before they show.
    std::set<std::string> done;

private:
    void onCreate() override { listen(); }
    PL_METHOD(void, onTutorialStepComplete)() { attempt(false); }
    PL_METHOD(void, onTutorialStepTrigger)(std::string_view, std::string_view tutorialId, std::string_view step)
    {
        shown.append(tutorialId).append(".").append(step).append(" ");
        if (done.contains(std::string(step)))
            shout(msg::SkipTutorialStep, tutorialId, "");
    }
};

/// The tutorial engine on a stage of 1024 by 768, with blank art.
class TutorialTest : public SavedGameTest {
protected:
    void restart() override
    {
        SavedGameTest::restart();
        app->start();
        host->advance(0);
        pl::create<Scene>();
        pl::create<plElement>().globals().set(key::MOUSE, true);
        pl::create<Tutorial>();
        screen = &pl::create<HostScreen>();
        SceneTest::loadAtlas("Popup", {{"PopUp_Background", 1, 200, 100},
                                       {"PopUp_OK"},
                                       {"PopUp_exit"},
                                       {"SkipForever"},
                                       {"check"},
                                       {"tutorial_arrow"}});
    }

    /// Gives a new player the tutorials, pushes those named and lets the screen appear.
    void begin(const std::string& tutorials, std::initializer_list<std::string_view> pushed = {"walk"})
    {
        provide(key::tutorials_xml, files[&key::tutorials_xml] = "<tutorials>" + tutorials + "</tutorials>");
        play().setup(1);
        for (const std::string_view id : pushed)
            pl::shout(msg::PushTutorial, id);
        screen->shown.clear();
        logged.clear();
        HostScreen::attempt(true);
    }

    static std::string walk(const std::string& steps)
    {
        return R"(<tutorial id="walk" title="Intro" queue="a" auto="true" skip="true">)" + steps + "</tutorial>";
    }

    static void complete(std::string_view step = {}) { pl::shout(msg::CompleteTutorialStep, "", step); }
    static std::size_t cards() { return plFactory::lookupType(TutorialPop::Class).size(); }
    static std::size_t arrows() { return plFactory::lookupType(TutorialArrow::Class).size(); }

    static inline const std::string next = "<unlockNext>onComplete</unlockNext>";
    static inline const std::string last = "<completeTutorial>onComplete</completeTutorial>";
    static inline const std::string dialog = R"(<pop><layout style="sm"/><mode>dialog</mode></pop>)";

    HostScreen* screen = nullptr;
};
