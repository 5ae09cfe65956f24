/*
 * Plays a battle on an empty road and checks the interface around it: readouts, clock, range
 * markers, alerts, squad and unit buttons, pop-up cards and their tabs. Tests drive the widgets by
 * shouting the messages of a running battle or by pressing controls, let time pass, and then read
 * texts, animation names, frames and positions. Hud supplies the battle and the lookups into the
 * live objects. Positions appear in field units, interface units or window pixels, so a test has
 * to convert or compare within one of them.
 */
#include "core/data/EnemyData.h"
#include "game/player/Player.h"
#include "gui/game/HUDCommandCoin.h"
#include "gui/game/HUDMessages.h"
#include "gui/game/HUDRangeMarkers.h"
#include "gui/game/HUDSquad.h"
#include "gui/game/HUDTopLoot.h"
#include "gui/game/HUDUnit.h"
#include "gui/game/HealthPanel.h"
#include "gui/game/LimitedHUDFX.h"
#include "gui/game/PopupIndicator.h"
#include "playloom/core/plVariant.h"
#include "playloom/tools/plXMLT.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

// An empty level. It is registered under the name that the design element below refers to, so
// nothing spawns to disturb kills, health or sounds.
const plVariant<plXMLAsset> quietRoad{{"QuietRoad", "<level/>"}};

// The goals are what the readouts show after the slash: 2 kills, 5,000 loot and 65 seconds as
// 1:05. The single command point pays for one unit, which the unit slot test depends on.
constexpr const char* levels = R"(<levels><map id="0"><level id="1"><design>QuietRoad</design><initial_cp>1</initial_cp>
    <objectives><kills>2</kills><loot>5000</loot><time>65</time></objectives></level></map></levels>)";

// Collects the coordinates that a tap on the battlefield is announced with, in field units. A tap
// that does not reach the field leaves no entry.
class TapListener : public plElement {
    PL_CLASS(TapListener, plElement);

public:
    std::vector<std::pair<double, double>> taps;

private:
    void onCreate() override { listen(); }
    PL_METHOD(void, onPlayerInteractionTap)(double x, double y) { taps.emplace_back(x, y); }
};

/// A new profile's archers and guards, with one command point, on a road where nothing happens.
class Hud : public GameTest {
protected:
    // Stops short of the battle so that a test can replace more data or change the profile first.
    // Such a test then goes to PlayLoader itself; changes made after that would come too late for
    // what the battle builds on entry.
    void prepare(const platform::HeadlessOptions& options = {})
    {
        bootWithProfile(options);
        pl::registerType("QuietRoad", quietRoad);
        replaceData(key::levels_xml, levels);
        replaceData(key::tutorials_xml, "<tutorials/>");
    }

    void startBattle(const platform::HeadlessOptions& options = {})
    {
        prepare(options);
        goTo(screenId::PlayLoader);
        // Recording begins after the battle is entered, so sounds holds nothing from booting or
        // loading.
        recordSounds();
    }

    /// The n-th widget of a class.
    template <class T>
    static T& widget(int n = 0)
    {
        // Counts n down over the live objects, so 0 is the first in the factory's order; for
        // Gauge, 0 is the health display and 1 the experience ring. With too few objects it
        // throws, which fails the test instead of returning a bad reference.
        for (plObject* each : plFactory::lookupType(T::Class))
            if (n-- == 0)
                return static_cast<T&>(*each);
        throw std::out_of_range("no such widget");
    }

    // Returns the nodes of one kind made in the owner's scene, in the order of createdObjects.
    // Tests index into the result, so the order in which a widget creates its nodes matters to
    // them.
    template <class Node = lmGpuAnimatedSpriteNode>
    static std::vector<Node*> nodesOf(plElement& owner)
    {
        std::vector<Node*> nodes;
        for (plObject* each : owner.scene().createdObjects())
            if (Node* node = each->as<Node>())
                nodes.push_back(node);
        return nodes;
    }

    // Reads the first sprite of the widget and needs at least one, because front() on an empty
    // vector is undefined.
    static std::string_view lookOf(plElement& owner) { return nodesOf(owner).front()->currentAnimation().text(); }

    // Reads the parent's alpha, where the fading takes place. The result is 0 both for a text that
    // has faded out and for one that does not exist.
    static double alphaOfText(std::string_view words)
    {
        for (plObject* each : plFactory::lookupType(lmGpuTextNode::Class))
            if (const auto* node = each->as<lmGpuTextNode>(); node->text() == words)
                return node->parent()->alpha;
        return 0;
    }

    static bool paused() { return plGlobalsT::isTrue(key::pausePlay); }
};

TEST_F(Hud, ReadoutsFollowKillsLootAndHealth)
{
    startBattle();
    EXPECT_THAT(texts(), IsSupersetOf({"0/2", "0/5,000", "0:01/1:05"}));

    pl::shout(msg::EnemyKilled);
    pl::shout(msg::UpdateLootAmount, 1234);
    pl::shout(msg::UpdateHealth, 25);
    pl::shout(msg::UpdateHealthWithValues, 300, 1200);
    // A quarter of a second is mid-way: the gauge has left 100 but not reached 25, and the loot is
    // still counting up.
    game->wait(250);
    EXPECT_THAT(widget<Gauge>().frame(), AllOf(Gt(25), Lt(100)));
    EXPECT_THAT(texts(), Not(Contains("1,234")));

    game->wait(1000);
    EXPECT_EQ(widget<Gauge>().frame(), 25);
    EXPECT_THAT(texts(), IsSupersetOf({"1/2", "1,234/5,000", "1,234", "300", "1200"}));
}

TEST_F(Hud, TheClockCountsDownAloudAndStandsWhilePausedOrHeld)
{
    startBattle();
    // A reference into the player, so assigning to it moves the battle's own clock.
    double& gameTime = Player::current()->gameTime;
    // 53.5 plus 13 seconds ends near 66.5. The seconds 55 to 59 and 61 to 65 are passed on the
    // way, which makes ten ticks, and the clock then reads 1:06.
    gameTime = 53.5;
    game->wait(13'000);
    // From 0:55 to 1:05, but not on the minute.
    EXPECT_THAT(sounds, Contains(HasSubstr("timer_tick")).Times(10));

    const double stoppedAt = gameTime;
    pl::shout(msg::TutorialTimerStop);
    game->wait(2000);
    pl::shout(msg::TutorialTimerResume);
    // The pause follows the tutorial's resume with no frame between them, so the time must be
    // exactly the same after both waits.
    pl::shout(msg::PauseGame);
    game->wait(2000);
    EXPECT_EQ(gameTime, stoppedAt);
    EXPECT_THAT(texts(), Contains("1:06/1:05"));
    EXPECT_THAT(sounds, Contains(HasSubstr("timer_end")).Times(1));

    pl::shout(msg::ResumeGame);
    // 7000 seconds would be 116:40; the display stops at 99:59.
    gameTime = 7000;
    game->wait(100);
    EXPECT_THAT(texts(), Contains("99:59/1:05"));
}

TEST_F(Hud, TapsAndRangeMarkersFollowAResizedWindow)
{
    startBattle({.width = 1024, .height = 768});
    const auto& taps = pl::create<TapListener>().taps;
    pl::shout(msg::ShowRangeMarkers, 1300, 200);
    // At 1024 x 768 a pixel is two field units, so this is (1024, 768).
    game->tap({512, 384});
    game->resize(1280, 720);
    game->wait(500);
    // At 1280 x 720 a pixel is 1.6 field units, so x is 640 * 1.6 = 1024. The field's middle now
    // lies at pixel 273.6 from the top, and (360 - 273.6) * 1.6 + 768 gives 906.24.
    game->tap({640, 360});
    // Neither this tap nor the one during the pause may reach the field, so the list ends with two
    // entries.
    game->tap({900, 570});
    pl::shout(msg::PauseGame);
    game->tap({640, 360});

    EXPECT_THAT(taps, ElementsAre(Pair(1024, 768), Pair(1024, DoubleNear(906.24, 0.1))));
    const auto markers = nodesOf(widget<HUDRangeMarkers>());
    // Markers stand in interface units. At 16:9 a field unit is 4/3 of one, so 1300 becomes 1733.3
    // and 200 becomes 266.7.
    EXPECT_NEAR(markers[0]->x(), 1733.3, 0.1);
    EXPECT_NEAR(markers[1]->x(), 266.7, 0.1);
}

TEST_F(Hud, TapsAndRangeMarkersMeetTheFieldAsDrawnBeyond16By9AndBelow4By3)
{
    startBattle({.width = 1024, .height = 768});
    const auto& taps = pl::create<TapListener>().taps;
    pl::shout(msg::ShowRangeMarkers, 1300, 200);
    // Each middle is the pixel that must hit the field's centre, (1024, 768). In the wide window
    // the field is 1920 pixels across from the left edge, hence 960 and not 1200. In the tall one
    // it is 810 pixels high with 555 above it, hence 960 down.
    const struct {
        int width, height;
        Point middle;
        double farMarker, nearMarker;
    } windows[] = {
        // The field as at 16:9 from the left, the interface across the window.
        {2400, 1080, {960, 410.4}, 1733.3, 266.7},
        // The field and the interface as at 4:3, in the middle.
        {1080, 1920, {540, 960}, 1300, 200},
    };
    for (const auto& window : windows) {
        game->resize(window.width, window.height);
        game->wait(500);
        game->tap(window.middle);
        // An assertion rather than an expectation, because back() on an empty vector is undefined.
        ASSERT_FALSE(taps.empty());
        EXPECT_NEAR(taps.back().first, 1024, 0.1) << window.width;
        EXPECT_NEAR(taps.back().second, 768, 0.1) << window.width;
        const auto markers = nodesOf(widget<HUDRangeMarkers>());
        EXPECT_NEAR(markers[0]->x(), window.farMarker, 0.1) << window.width;
        EXPECT_NEAR(markers[1]->x(), window.nearMarker, 0.1) << window.width;
    }
}

TEST_F(Hud, TheLootCounterHoldsItsCoinAndFigureInTheMiddleOfWhatShowsOfItsPanel)
{
    startBattle({.width = 1024, .height = 768});
    // In window pixels, from top to bottom.
    const auto span = [](const platform::DisplayObject& object, const platform::Rect& local) {
        const double top = object.localToGlobal({local.x, local.y}).y;
        const double bottom = object.localToGlobal({local.x, local.bottom()}).y;
        // The object may be drawn upside down relative to its local axis, so the two ends are put
        // in order after the conversion.
        return std::pair(std::min(top, bottom), std::max(top, bottom));
    };
    const auto& figure = *nodesOf<lmGpuTextNode>(widget<HUDTopLoot>()).at(0);
    for (const auto& [width, height] : {std::pair(800, 600), std::pair(1920, 1080), std::pair(2520, 1080),
                                        std::pair(1280, 1024), std::pair(1200, 1200), std::pair(1080, 1920)}) {
        game->resize(width, height);
        game->wait(100);
        const std::vector<lmGpuImageNode*> panels = pictures("HUDTop", "pannel_loot");
        const std::vector<lmGpuImageNode*> coins = pictures("symbols", "currency_loot");
        ASSERT_EQ(panels.size(), 1u);
        ASSERT_EQ(coins.size(), 1u);
        const auto [panelTop, panelBottom] = span(panels[0]->image(), panels[0]->image().localBounds());
        const auto [coinTop, coinBottom] = span(coins[0]->image(), coins[0]->image().localBounds());
        const auto [inkTop, inkBottom] = span(figure.field(), *figure.field().inkArea());
        // The part of the panel above the window does not show and is cut off first. A panel from
        // -20 to 100 has its visible middle at 50, not at 40.
        const double shownMiddle = (std::max(panelTop, 0.0) + panelBottom) / 2;
        // Coin and figure count as one block, from the higher top to the lower bottom. The figure
        // is measured by its ink, since its text field may be taller than the digits.
        const double contentMiddle = (std::min(coinTop, inkTop) + std::max(coinBottom, inkBottom)) / 2;
        // Pixels per interface unit, as the distance between two points one unit apart, so the
        // layer's own offset cancels out. It keeps the tolerance at ten units in every window
        // size.
        const double unitPx = drive::Driver::toWindow(layer::gui, {0, 1}).y - drive::Driver::toWindow(layer::gui, {}).y;
        // The coin sits a little high on a 4:3 window too, where the panel's lower rim shows below it.
        EXPECT_NEAR(contentMiddle, shownMiddle, 10 * unitPx) << width << "x" << height;
    }
}

TEST_F(Hud, RangeMarkersKeepTheAnswerToTheLatestTapForHalfASecond)
{
    startBattle();
    auto& markers = widget<HUDRangeMarkers>();
    pl::shout(msg::ProjectileFailRange, 10, 900);
    game->wait(300);
    EXPECT_EQ(lookOf(markers), "bad");
    EXPECT_GT(alphaOfText("target out of range"), 0);

    pl::shout(msg::ProjectileSuccess, 600, 900);
    // This is 700 ms after the first answer but 400 ms after the second. The first answer's half
    // second must not switch the second one off.
    game->wait(400);
    EXPECT_EQ(lookOf(markers), "good");
    game->wait(200);
    EXPECT_EQ(lookOf(markers), "off");
}

TEST_F(Hud, AlertsTakeTurnsStartOverWhenRepeatedAndWaitOutAPause)
{
    startBattle();
    // The second text is asked for twice while it waits, yet gets a single turn.
    for (const char* words : {"first", "second", "second"})
        pl::shout(msg::AlertPlayer, words);
    game->wait(2000);
    // Repeating the text on show starts its time again. At 2,400 ms after this it is still at its
    // full 0.75, though 4,400 ms have passed since it first appeared.
    pl::shout(msg::AlertPlayer, "first");
    game->wait(2400);
    EXPECT_EQ(alphaOfText("first"), 0.75);

    // Now the text is fading, and five seconds of pause must leave it half faded instead of
    // finishing it.
    game->wait(400);
    pl::shout(msg::PauseGame);
    game->wait(5000);
    EXPECT_THAT(alphaOfText("first"), AllOf(Gt(0), Lt(0.75)));

    pl::shout(msg::ResumeGame);
    game->wait(1000);
    EXPECT_EQ(alphaOfText("second"), 0.75);
    game->wait(3500);
    EXPECT_EQ(alphaOfText("second"), 0);
}

TEST_F(Hud, ASquadButtonObeysTheTutorialAndFlashesForEveryAction)
{
    startBattle();
    EXPECT_THAT(controls(), Contains("button").Times(2));
    // The tutorial points at seat 0, so a press on seat 1 must select nothing.
    flow().globals().set(key::tutorialSquadTarget, 0);
    press("HUDSquad.button", 1);
    EXPECT_EQ(game->timesShouted("SelectSquad"), 0);
    press("HUDSquad.button", 0);
    Squad& archers = *plGlobalsT::get(key::currentSquad);

    auto& button = widget<HUDSquad>();
    // Three actions within one frame have to become three separate flashes, not one.
    for (int i = 0; i < 3; ++i)
        archers.actionPerformed();
    int flashes = 0;
    std::string_view look;
    // Counts changes into overlit, not samples of it: exchange hands back the previous look and
    // stores the new one. The looks off, overlit, overlit, off, overlit would count as 2. The 10
    // ms step has to stay shorter than a flash and than the gap between two.
    for (int ms = 0; ms < 1000; ms += 10, game->wait(10))
        flashes += std::exchange(look, lookOf(button)) != "overlit" && look == "overlit";
    EXPECT_EQ(flashes, 3);

    archers.actionPerformed();
    archers.actionPerformed();
    // Two flashes are still due at this point; disabling the squad drops them.
    pl::shout(msg::SquadDisabled, archers);
    game->wait(200);
    EXPECT_EQ(lookOf(button), "off");
}

TEST_F(Hud, ASocketWithoutASquadShowsAnEmptySeatRatherThanALock)
{
    startBattle();
    const auto marks = plFactory::lookupType(HUDEmptySquad::Class);
    ASSERT_EQ(marks.size(), 6u);
    for (plObject* mark : marks) {
        const auto looks = nodesOf(static_cast<HUDEmptySquad&>(*mark));
        ASSERT_EQ(looks.size(), 2u);
        EXPECT_EQ(looks[0]->totalFrames(), 2) << "the lock and the empty seat";
        // Frames count from 0. A look with two frames must stand on frame 1, the empty seat, while
        // a look with a single frame can only stand on 0.
        for (const lmGpuAnimatedSpriteNode* look : looks)
            EXPECT_EQ(look->currentFrame(), std::min(1, look->totalFrames() - 1));
    }
}

TEST_F(Hud, UnitSlotsShowTheSelectedSquadAndPassTheCommandPoint)
{
    startBattle();
    auto& slot = widget<HUDUnit>();
    // Without a selected squad the slots take no press, and with the archers selected the third
    // slot still takes none.
    EXPECT_FALSE(game->press("HUDUnit.button"));
    press("HUDSquad.button", 0);
    EXPECT_FALSE(game->press("HUDUnit.button", 2));
    EXPECT_EQ(lookOf(slot), "manualOff");

    press("HUDUnit.button", 0);
    press("HUDUnit.button", 1);
    game->wait(300);
    EXPECT_EQ(plFactory::lookupType(LimitedHUDFX::Class).size(), 1u) << "the second archer cannot be paid for";

    // The same slots now show the other squad, so their look must change while the archers'
    // cooldown runs on unseen.
    press("HUDSquad.button", 1);
    EXPECT_EQ(lookOf(slot), "autoOff");
    game->wait(1200);
    press("HUDSquad.button", 0);
    const auto& cooldown = *nodesOf(slot).front();
    EXPECT_EQ(lookOf(slot), "cooldown");
    // At least 1,500 ms have passed since the paid press, about half the cooldown. The animation
    // has to join in there instead of starting at its first frame when the squad is shown again.
    EXPECT_NEAR(cooldown.currentFrame(), cooldown.totalFrames() / 2.0, 2);
    game->wait(1700);
    EXPECT_EQ(lookOf(slot), "manualOn");
    EXPECT_EQ(plFactory::lookupType(LimitedHUDFX::Class).size(), 0u);

    // Drops what was heard so far, so the exact list below belongs to the next press alone.
    sounds.clear();
    press("HUDUnit.button", 0);
    game->wait(600);
    EXPECT_THAT(sounds, ElementsAre(HasSubstr("It_tap"), HasSubstr("Level_Select")));
    EXPECT_EQ(nodesOf<lmGpuTextNode>(widget<HUDCommandCoin>()).front()->text(), "1");
}

TEST_F(Hud, ASquadWithoutItsArtCanStillBeHandled)
{
    prepare();
    replaceData(key::squads_xml, R"(<squads><squad id="77"><atlas>nowhere</atlas><icon>lost</icon></squad></squads>)");
    // The squad has to be bought and placed before the battle is entered, so that the battle meets
    // its missing atlas while it builds the buttons. One fault is expected for the atlas and none
    // for the icon.
    Profile::current()->purchaseSquad(77, true);
    Profile::current()->socketSquad(0, 77);
    goTo(screenId::PlayLoader);
    EXPECT_THAT(pl::takeFaults(), ElementsAre(HasSubstr("nowhere")));

    press("HUDSquad.button", 0);
    press("HUDUnit.button", 0);
    EXPECT_EQ(game->timesShouted("ToggleUnit"), 1);
}

TEST_F(Hud, TheExperienceRingFillsSmoothlyAndStartsOverAtOnce)
{
    startBattle();
    const Gauge& ring = widget<Gauge>(1);
    // The frames fit the fraction times 89, rounded down and capped: 0.5 gives 44.5 and so 44, and
    // 3.0 stays at 89. The ring must not be there right after the shout, only after the wait.
    for (const auto& [fraction, frame] : {std::pair{0.5, 44}, {3.0, 89}}) {
        pl::shout(msg::UpdateXP, fraction);
        EXPECT_LT(ring.frame(), frame);
        game->wait(600);
        EXPECT_EQ(ring.frame(), frame);
    }
    // A smaller fraction takes effect without a wait. 0.011 * 89 is 0.979, which rounds down to
    // frame 0.
    pl::shout(msg::UpdateXP, 0.011);
    EXPECT_EQ(ring.frame(), 0);
}

TEST_F(Hud, ThePauseMenuWorksWhileATutorialHasSwitchedTheFooterOff)
{
    startBattle();
    // Hiding the input layer is what the tutorial does to the footer; the pause menu must not
    // depend on it.
    plSceneT::layer(layer::input)->setVisible(false);
    press("pauset");
    EXPECT_TRUE(paused());
    press("resumeTouch");
    EXPECT_FALSE(paused());
}

TEST_F(Hud, CardsComeNewestFirstAndHoldTheBattleUntilTheLast)
{
    startBattle();
    for (const char* enemy : {"DartGoblin_Standard", "Nobody", "Clobberfiend_Standard"})
        pl::shout(msg::AddBeastiaryPop, enemy);
    game->wait(1100);
    press("activate");
    EXPECT_THAT(controls(), UnorderedElementsAre("okay", "exit"));

    // The cards come in the reverse of the order they were announced in, and the number shown
    // falls from 3 to 1.
    int left = 3;
    for (const char* enemy : {"Clobberfiend_Standard", "Nobody", "DartGoblin_Standard"}) {
        EXPECT_TRUE(paused());
        EXPECT_THAT(texts(), Contains(std::to_string(left--)));
        // There is no data for Nobody, so no title can be checked, but its card still takes a turn
        // and counts.
        if (const EnemyData data = EnemyData::find(enemy)) {
            EXPECT_THAT(texts(), Contains(data.title()));
        }
        press("okay");
    }
    EXPECT_FALSE(paused());
    EXPECT_THAT(controls(), Not(Contains(AnyOf("okay", "activate"))));
}

TEST_F(Hud, ACardReopenedWhileItShrinksStaysOpenEvenWithoutItsPicture)
{
    prepare();
    replaceData(key::gameinfo_xml, R"(<info><tips><tip id="b"><title>Torn</title>
        <content atlas="nowhere">picture</content></tip></tips></info>)");
    goTo(screenId::PlayLoader);
    // The replaced data has no tip with this id, yet it gets a tab and a card that can be closed.
    pl::shout(msg::AddTipPop, "a");
    game->wait(1100);
    press("activate");
    game->wait(1100);
    press("okay");

    // Arrives while the first card is still shrinking, when okay no longer answers. The tap that
    // follows opens the card again before the shrinking has ended.
    pl::shout(msg::AddTipPop, "b");
    game->wait(480);
    EXPECT_FALSE(game->press("okay"));
    // The tab has only just come onto the screen.
    game->tap({2, 35});
    // Long enough for the interrupted shrinking to have ended; its end must not close the card
    // that was opened meanwhile.
    game->wait(2000);
    EXPECT_THAT(texts(), Contains("Torn"));
    press("okay");
    EXPECT_FALSE(paused());
}

TEST_F(Hud, ATipIsAnnouncedOnceAndNotAtAllWhenTipsAreOff)
{
    startBattle();
    // Tells whether a tab appeared and closes it by the same press, so the next call starts
    // without one.
    const auto announced = [this](std::string_view tip) {
        pl::shout(msg::AddTipPop, tip);
        game->wait(1100);
        return game->press("tipPopupIndicator.exit");
    };
    EXPECT_TRUE(announced("armor"));
    EXPECT_FALSE(paused());
    EXPECT_FALSE(announced("armor"));
    Profile::current()->setSkipTips(true);
    // A tip that has not been announced yet, so only the setting can be what holds it back.
    EXPECT_FALSE(announced("spikeTrap"));
}

TEST_F(Hud, TwoTabsStackAlsoAfterThePauseMenu)
{
    startBattle();
    // Waits for the tabs to stop moving and then finds one by its exit control. Heights are pixels
    // from the top, and -1 means that the tab is missing.
    const auto heightOf = [this](std::string_view owner) {
        game->wait(1100);
        for (const drive::Control& control : game->controls())
            if (control.owner == owner && control.name == "exit")
                return control.position.y;
        return -1.0;
    };
    pl::shout(msg::AddTipPop, "armor");
    // The tip's tab stands alone here. The next one takes its place and pushes it down, and
    // closing that one later must bring it back to exactly this height.
    const double upper = heightOf("tipPopupIndicator");
    pl::shout(msg::AddBeastiaryPop, "DartGoblin_Standard");
    const double lower = heightOf("tipPopupIndicator");
    EXPECT_GT(lower - heightOf("beastiaryPopupIndicator"), 105 / 2) << "a tab is 105 units high";

    press("pauset");
    press("resumeTouch");
    EXPECT_EQ(heightOf("tipPopupIndicator"), lower);
    press("beastiaryPopupIndicator.exit");
    EXPECT_EQ(heightOf("tipPopupIndicator"), upper);
}

TEST_F(Hud, TheHelpShowsATabWithNewsWholeAndLetsItSettleAfterwards)
{
    startBattle();
    auto& tab = widget<beastiaryPopupIndicator>();
    // In window pixels.
    const auto labelLeft = [&] {
        for (const auto* text : nodesOf<lmGpuTextNode>(tab))
            if (const auto ink = text->field().inkArea(); text->text() == "New!" && ink)
                return text->field().localToGlobal({ink->x, ink->y}).x;
        // A missing label counts as far outside the window, so the checks that want it inside fail
        // without it.
        return -1e9;
    };
    pl::shout(msg::AddBeastiaryPop, "DartGoblin_Standard");
    game->wait(3000);
    ASSERT_LT(labelLeft(), 0) << "the tab is settling, its label on the way out of the window";

    press("infot");
    // No wait after the press: the help has to show the tab whole at once.
    EXPECT_GE(labelLeft(), 0);
    game->wait(1000);
    // Closes the help. The tab may settle only some time afterwards, so it is looked at after 1.5
    // and after 4.5 seconds.
    game->tap({640, 360});
    game->wait(1500);
    EXPECT_GE(labelLeft(), 0) << "it stays out a while after the help";
    game->wait(3000);
    EXPECT_LT(labelLeft(), 0);
}

TEST_F(Hud, ASavesNoticeOnAFourByThreeWindowKeepsLeftOfTheLoot)
{
    // Both files must exist before the game starts. The list names two profiles, and the file of
    // the second is cut off after its first brace, which brings up the notice.
    saves.write("com.kelvorn.tessarind.r1_profiles.json", R"({"profiles": {"1": true, "2": true}})");
    saves.write("com.kelvorn.tessarind.r1_profile2.json", "{");
    startBattle({.width = 800, .height = 600});
    const std::vector<drive::Control> controls = game->controls();
    // Searches a named copy of the controls, because the iterator has to belong to the same vector
    // as end() and is used again below.
    const auto notice = std::ranges::find(controls, "saveNotice", &drive::Control::name);
    ASSERT_NE(notice, controls.end());

    const std::vector<lmGpuImageNode*> panels = pictures("HUDTop", "pannel_loot");
    ASSERT_EQ(panels.size(), 1u);
    const platform::DisplayObject& panel = panels.front()->image();
    const platform::Rect box = panel.localBounds();
    // The image may be mirrored, in which case its local right edge is the left one in the window;
    // the smaller x is right either way.
    const double left = std::min(panel.localToGlobal({box.x, box.y}).x, panel.localToGlobal({box.right(), box.y}).x);
    EXPECT_LE(notice->area.right(), left);
}

} // namespace
