/*
 * Writes the time, kill and loot lines on the navigation bar's panel and runs the battle clock.
 * Each readout calls `buildLine` first, because that creates the text which the other helpers
 * change. Kills and loot are then rewritten by messages. The timer reads its goal in
 * `onSetupPlay`, starts in `onStartPlay`, and from then on adds each update's time to the player's
 * `gameTime`.
 */
#include "gui/game/GoalReadouts.h"

#include "core/profile/Profile.h"
#include "game/player/Player.h"
#include "game/utils/NumberUtils.h"
#include "gui/Navigation.h"

#include <fmt/core.h>

PL_DEFINE_CLASS(GoalReadout);
PL_DEFINE_CLASS(HUDKills);
PL_DEFINE_CLASS(HUDLoot);
PL_DEFINE_CLASS(HUDTimer);

namespace {

// The value is the row: from -188 in steps of 50, time stands at -188, kills at -138 and loot at
// -88.
enum Line { timeLine, killsLine, lootLine };

// From the screen's bottom right corner.
constexpr double titleX = -392;
constexpr double figuresX = -222;
constexpr double firstLineY = -188;
constexpr double lineHeight = 50;
constexpr GoalReadout::Widths countWidths{.title = 190, .figures = 190};
constexpr GoalReadout::Widths timeWidths{.title = 200, .figures = 400};

constexpr platform::Color calmInk = 0x3C2D23;
constexpr platform::Color urgentInk = 0xFF0000;
constexpr double calmAlpha = 0.9;
constexpr double urgentAlpha = 0.7;
constexpr auto lettering = Lettering(32, calmInk).left().top();

constexpr int secondsPerMinute = 60;
/// 99:59.
constexpr int longestTimeShown = 100 * secondsPerMinute - 1;
constexpr int countdownSeconds = 10;
constexpr double firstTickVolume = 0.4;

LevelData currentLevel()
{
    return Profile::current()->currentLevelXML();
}

} // namespace

void GoalReadout::buildLine(int line, std::string_view title, Widths widths)
{
    listen();
    // Found through the creator, so a readout has to be created by a `Navigation`.
    lmGpuSceneNode& root = Navigation::of(*this).root();
    const double y = firstLineY + line * lineHeight;
    text(title, {titleX, y, widths.title, lineHeight}, lettering.bold()).attach(root);
    figures_ = &text("", {figuresX, y, widths.figures, lineHeight}, lettering.shrinking()).attach(root);
    setUrgent(false);
}

void GoalReadout::showProgress(std::string_view progress, std::string_view goal)
{
    figures_->setText(fmt::format("{}/{}", progress, goal));
}

void GoalReadout::showCount(int count, int goal)
{
    showProgress(NumberUtils::formatNumber(count), NumberUtils::formatNumber(goal));
}

void GoalReadout::setUrgent(bool urgent)
{
    figures_->setColor(urgent ? urgentInk : calmInk).setAlpha(urgent ? urgentAlpha : calmAlpha);
}

void HUDKills::onCreate()
{
    buildLine(killsLine, "Kill Goal:", countWidths);
    // A level without this goal shows 0 as its goal.
    goal_ = currentLevel().killsGoal().value_or(0);
    showCount(0, goal_);
}

void HUDLoot::onCreate()
{
    buildLine(lootLine, "Loot Goal:", countWidths);
    goal_ = currentLevel().lootGoal().value_or(0);
    showCount(0, goal_);
}

void HUDTimer::onCreate()
{
    buildLine(timeLine, "Time Goal:", timeWidths);
    showProgress("00:00", "00:00");
}

void HUDTimer::onSetupPlay()
{
    goalSeconds_ = currentLevel().timeGoal().value_or(0);
}

void HUDTimer::onStartPlay()
{
    $activate("timer");
    showTime();
}

void HUDTimer::$timer_onUpdate()
{
    Player* player = Player::current();
    // Neither a frozen clock nor a missing player lets time add up.
    if (frozen_ || !player)
        return;
    player->gameTime += time().deltaTS();
    const int wholeSeconds = pl::toWhole(player->gameTime);
    // Stores the new second and compares it with the old, so text and sounds change only when the
    // whole second does.
    if (std::exchange(wholeSeconds_, wholeSeconds) != wholeSeconds) {
        countDown();
        showTime();
    }
}

void HUDTimer::showTime()
{
    // Only the text stops at 99:59; `gameTime` runs on.
    showProgress(NumberUtils::secondsToString(std::min(wholeSeconds_, longestTimeShown)),
                 NumberUtils::secondsToString(goalSeconds_));
}

void HUDTimer::countDown()
{
    // With a goal of 90 s, the figures turn red and tick from second 80 to 90, and at 91 the end
    // sounds and they are calm again.
    const double secondsLeft = static_cast<double>(goalSeconds_) - wholeSeconds_;
    // Whole minutes of elapsed time are left without a tick: with a goal of 125 s, second 120 is
    // silent but the figures stay red.
    const bool onTheMinute = wholeSeconds_ % secondsPerMinute == 0;
    if (secondsLeft == -1) {
        sound().play("timer_end", false, soundLayer::ui);
        setUrgent(false);
    } else if (secondsLeft >= 0 && secondsLeft <= countdownSeconds && !onTheMinute) {
        // `play` may give no sound. The volume rises as time runs out: 0.4 with ten seconds left,
        // 0.7 with five and 1 with none.
        if (plSound* tick = sound().play("timer_tick", false, soundLayer::ui))
            tick->setVolume(std::lerp(1.0, firstTickVolume, secondsLeft / countdownSeconds));
        setUrgent(true);
    }
}
