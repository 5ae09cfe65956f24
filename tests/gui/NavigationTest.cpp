#include "gui/Navigation.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

/// Stands in for the screen that owns the bar.
class Owner : public plElement {
    PL_CLASS(Owner, plElement);

public:
    std::vector<std::string_view> take() { return std::exchange(clicked_, {}); }

    // The answer given when the bar asks about the war room's sockets; true makes it show its
    // warning.
    bool emptySocket = true;

private:
    void onCreate() override { listen(); }
    PL_METHOD(void, onScreenButtonClicked)(plName button) { clicked_.push_back(button.text()); }
    PL_METHOD(bool, onCheckWarroomNodes)() { return emptySocket; }

    std::vector<std::string_view> clicked_;
};

class Bar : public GameInputTest {
protected:
    // The builder picks the kind of bar, such as maproom or outpost. The bar is checked to take no
    // input when it has just been shown, and the wait then lets it finish sliding in.
    void showBar(Navigation& (Navigation::*builder)(), platform::HeadlessOptions options = device())
    {
        bootWithProfile(options);
        // The screen reached by booting has controls of its own, which would mix with those of the
        // bar.
        flow().currentScreen()->hide();
        // No battle or war room is entered here, so the pictures of both groups are loaded by hand
        // before a bar is built from them.
        lmGpuTextureLibrary::loadTextureGroup("play");
        lmGpuTextureLibrary::loadTextureGroup("warroom");
        game->wait(100);
        owner = &pl::create<Owner>();
        bar = &(owner->create<Navigation>().*builder)();
        bar->show();
        EXPECT_THAT(controls(), IsEmpty());
        game->wait(600);
    }

    void tapElsewhere() { game->tap({100, 100}); }

    Owner* owner = nullptr;
    Navigation* bar = nullptr;
};
PLAYED_BY_MOUSE_AND_BY_TOUCH(Bar);

TEST_P(Bar, ALockedLevelAndATutorialEachCloseTheirGate)
{
    showBar(&Navigation::maproom);
    const auto pressBoth = [&] {
        press("prev");
        press("next");
        return owner->take();
    };
    pl::shout(msg::LevelLocked);
    EXPECT_THAT(pressBoth(), ElementsAre("prev"));
    pl::shout(msg::LevelUnlocked);
    EXPECT_THAT(pressBoth(), ElementsAre("prev", "next"));
    // With the level unlocked again, the tutorial closes the way back alone; the second switch
    // closes both ways.
    owner->globals().set(key::tutorialDisableBackNavigation, true);
    EXPECT_THAT(pressBoth(), ElementsAre("next"));
    owner->globals().set(key::tutorialDisableNavigation, true);
    EXPECT_THAT(pressBoth(), IsEmpty());

    // The sound switches are not navigation and keep working.
    press("music");
    EXPECT_TRUE(Profile::current()->musicMute());
}

TEST_P(Bar, TheWarRoomAsksBeforeABattleWithAnEmptySocket)
{
    showBar(&Navigation::outpost);
    // Unlike on the map bar, a locked level does not stop next here; the warning still opens.
    pl::shout(msg::LevelLocked);
    press("next");
    EXPECT_THAT(controls(), AllOf(IsSupersetOf({"yes", "never"}), Not(Contains("next"))));
    // A tap beside the warning closes it and must not count as a yes.
    tapElsewhere();
    EXPECT_THAT(controls(), Not(Contains("yes")));
    EXPECT_THAT(owner->take(), IsEmpty());

    // The warning is open, but the way back leaves at once without an answer to it.
    press("next");
    press("prev");
    EXPECT_THAT(owner->take(), ElementsAre("prev"));

    press("next");
    // Sets the choice not to be asked again without leaving; it takes the yes to go on. Later
    // presses of next then go straight through although a socket is empty.
    press("never");
    press("yes");
    EXPECT_THAT(owner->take(), ElementsAre("next"));
    tapElsewhere();
    press("next");
    EXPECT_THAT(owner->take(), ElementsAre("next"));

    // The warning is switched on again, so the filled sockets alone are the reason that nothing is
    // asked.
    Profile::current()->setSkipWarroomBattleWarning(false);
    owner->emptySocket = false;
    press("next");
    EXPECT_THAT(owner->take(), ElementsAre("next"));
}

TEST_P(Bar, DontAskAgainTakesItsBoxAndItsWordsAtTheHeightOfAFingertip)
{
    showBar(&Navigation::outpost, {.width = 1920, .height = 1080, .touch = GetParam()});
    press("next");
    const std::vector<drive::Control> shown = game->controls();
    const auto never = std::ranges::find(shown, "never", &drive::Control::name);
    ASSERT_NE(never, shown.end());
    EXPECT_GE(never->area.height, 40);

    // Points of the warning, from its top-left corner, in the bar's units: 1920 x 1080 shows 0.703125 px of each.
    const double scale = 1080.0 / 1536;
    // The corner lies at about (1624.7, 918.3). The first point, 106 and 206, becomes a tap at
    // about (1699.2, 1063.1).
    const platform::Point corner{1920 - 420 * scale, 1080 - 230 * scale};
    const auto tapAt = [&](double x, double y) { game->tap({corner.x + x * scale, corner.y + y * scale}); };
    Profile& profile = *Profile::current();
    for (const auto& [x, y] : {std::pair{106.0, 206.0}, {100, 180}, {330, 212}, {240, 226}}) {
        // The setting flips with each tap, so it is read anew before every one. After four flips
        // it is back where it began.
        const bool before = profile.shouldSkipWarroomBattleWarning();
        tapAt(x, y);
        EXPECT_NE(profile.shouldSkipWarroomBattleWarning(), before) << "a tap at " << x << ", " << y;
    }
    EXPECT_THAT(owner->take(), IsEmpty());
    tapAt(204, 150);
    EXPECT_THAT(owner->take(), ElementsAre("next")) << "the plate above it still leads to battle";
}

TEST_P(Bar, HelpPausesUntilTheNextTapButNotTheOneThatOpenedIt)
{
    showBar(&Navigation::game);
    owner->globals().set(key::tutorialDisableNavigation, true);
    press("infot");
    press("pauset");
    EXPECT_EQ(game->timesShouted("PauseGame") + game->timesShouted("ScreenButtonClicked"), 0);
    // Set without a value, the switch is cleared and the bar answers again.
    owner->globals().set(key::tutorialDisableNavigation);

    press("infot");
    // Comes right after the press that opened the help, so it must not close it; the pause is
    // still on.
    tapElsewhere();
    EXPECT_EQ(game->timesShouted("PauseGame"), 1);
    EXPECT_THAT(controls(), IsEmpty());
    EXPECT_TRUE(plGlobalsT::isTrue(key::popPause));

    // After this wait a tap counts as a new one and ends both help and pause.
    game->wait(400);
    tapElsewhere();
    EXPECT_EQ(game->timesShouted("ResumeGame"), 1);
    EXPECT_FALSE(plGlobalsT::get(key::popPause));
    press("pauset");
    EXPECT_THAT(owner->take(), ElementsAre("pauseGame"));
}

TEST_P(Bar, HiddenWhileItSlidesInItNeverTakesInput)
{
    showBar(&Navigation::loss);
    // Hidden, shown and hidden again before the slide of about half a second is over. The end of
    // that slide must not switch the input on for a bar that is no longer shown.
    bar->hide();
    bar->show();
    game->wait(200);
    bar->hide();
    game->wait(1000);
    EXPECT_THAT(controls(), IsEmpty());
}

} // namespace
