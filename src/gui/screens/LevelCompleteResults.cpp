/*
 * Fills the results panel after a battle: three medals against the level's goals on one side, the
 * breakdown of the loot on the other. `setup` drives it all. It gathers the figures that differ
 * between winning and losing into a `Takings`, records a victory in the profile, draws both
 * columns and reports the battle to analytics. A retreat is counted as a loss throughout, apart
 * from the kind sent in the report.
 */
#include "gui/screens/LevelCompleteResults.h"

#include "core/profile/Profile.h"
#include "game/player/Player.h"
#include "game/utils/NumberUtils.h"
#include "playloom/externals/ServiceHooks.h"

#include <fmt/format.h>

PL_DEFINE_CLASS(LevelCompleteResults);

using NumberUtils::formatNumber;
using NumberUtils::secondsToString;

// The fixed part of a medal's row. The frame is used when the medal is held, and one of the two
// labels is chosen by the same test.
struct LevelCompleteResults::Medal {
    std::string_view frame;
    std::string_view heldLabel;
    std::string_view missedLabel;
    /// Of the row's middle.
    double y;
};

/// The figures that depend on whether the battle was won.
struct LevelCompleteResults::Takings {
    // `takingsOf` fills these by position, so a change of order here must be made in both of its
    // lists. The three whole numbers at the end could be swapped without an error.
    std::string_view fortressLabel;
    double fortressShare;
    // Below zero when something was taken, which is what `deduction` looks for.
    double fortressDeduction;
    int profit;
    int squadShares;
    int loot;
};

namespace {

// The medals' column; each y is from the middle of its row.
constexpr double medalCentreX = -575;
constexpr Widget::Rect medalLabelBox{-490, -46, 420, 56};
constexpr Widget::Rect medalValueBox{-490, 6, 420, 44};
constexpr double missedMedalAlpha = 0.6;

// The breakdown's column, and the top of each line.
constexpr Widget::Rect lineBox{60, 0, 590, 56};
constexpr double healthY = -160;
constexpr double treasureY = -56;
constexpr double fortressY = -6;
constexpr double profitsY = 64;
constexpr double sharesY = 114;
constexpr double lootY = 216;

constexpr auto headline = Lettering(40).bold().top();
constexpr auto detail = Lettering(30).top();
constexpr platform::Color deductionRed = 0xA80202;

/// Red says that something was taken; where nothing was, the figure keeps the sheet's own ink.
constexpr Lettering deduction(Lettering lettering, double amount)
{
    // An amount of -250 turns red, while 0 keeps the lettering it came with.
    return amount < 0 ? lettering.in(deductionRed) : lettering;
}

constexpr Widget::Rect lowered(Widget::Rect box, double by)
{
    // The box is a copy, so the shared constants stay as they are. `medalLabelBox`, with its top
    // at -46, lowered by 60 has its top at -46 + 60 = 14.
    box.y += by;
    return box;
}

std::string outOf(std::string_view result, std::string_view goal)
{
    return fmt::format("{} of {}", result, goal);
}

std::string withPercentage(std::string_view label, double share)
{
    return fmt::format("{} ({})", label, NumberUtils::formatPercentage(share));
}

} // namespace

void LevelCompleteResults::setup(plName kind, lmGpuSceneNode& panel)
{
    // Must be set before anything is built, as the medals and the lines attach to it.
    panel_ = &panel;
    const Player& player = *Player::current();
    Profile& profile = *Profile::current();
    const bool won = kind == "victory";
    const Takings takings = takingsOf(player, won);

    if (won) {
        // The win is recorded before the medals are built, because `buildMedals` asks the profile
        // which are held. The other way round, a medal won in this battle would be drawn as
        // missed.
        profile.completeLevel(profile.currentMapID(), profile.currentLevelID(), true, takings.loot,
                              pl::toWhole(player.gameTime), player.killCount());
        profile.submitGameCenter(profile.currentMapID());
    }
    buildMedals(player, profile, takings.loot);
    buildBreakdown(player, takings, won);
    reportToAnalytics(kind, player, profile, takings.loot);
}

LevelCompleteResults::Takings LevelCompleteResults::takingsOf(const Player& player, bool won)
{
    // Upkeep is charged after a win and repairs after a loss, each with its own share and its own
    // sums. The order is that of the fields of `Takings`.
    if (won)
        return {"Fortress Upkeep",      player.fortressUpkeepPercentage(), player.fortressUpkeep(),
                player.gameWinProfit(), player.gameWinSquadShares(),       player.gameWinLoot()};
    return {"Fortress Repairs",      player.fortressRepairPercentage(), player.fortressRepair(),
            player.gameLoseProfit(), player.gameLoseSquadShares(),      player.gameLoseLoot()};
}

void LevelCompleteResults::buildMedals(const Player& player, Profile& profile, int loot)
{
    // The rows' middles lie 160 apart, at -100, 60 and 220.
    constexpr Medal killMedal{"badge_Kills", "Kill Medal", "Kills Goal", -100};
    constexpr Medal lootMedal{"badge_LOOT", "Loot Medal", "Loot Goal", 60};
    constexpr Medal timeMedal{"badge_TIME", "Time Medal", "Time Goal", 220};

    const std::string mapId = profile.currentMapID();
    const std::string levelId = profile.currentLevelID();
    const LevelData level = profile.currentLevelXML();
    // Whether a medal is held comes from the profile, not from comparing the two figures beside
    // it. A level that names no goal shows 0 as the goal.
    buildMedal(killMedal, profile.levelKillsBadge(mapId, levelId), formatNumber(player.killCount()),
               formatNumber(level.killsGoal().value_or(0)));
    buildMedal(lootMedal, profile.levelLootBadge(mapId, levelId), formatNumber(loot),
               formatNumber(level.lootGoal().value_or(0)));
    buildMedal(timeMedal, profile.levelTimeBadge(mapId, levelId), secondsToString(player.gameTime),
               secondsToString(level.timeGoal().value_or(0)));
}

void LevelCompleteResults::buildMedal(const Medal& medal, bool held, std::string_view result, std::string_view goal)
{
    // A missed medal gets the common "badge_No" picture, faded to 0.6, whichever medal it is.
    auto& badge = picture("victory", held ? medal.frame : "badge_No").setAlpha(held ? 1 : missedMedalAlpha);
    badge.center().at(medalCentreX, medal.y).attach(*panel_);
    // Both boxes are given from the row's middle. For the kill medal, at -100, the label's top is
    // at -46 - 100 = -146 and the figure's at 6 - 100 = -94.
    text(held ? medal.heldLabel : medal.missedLabel, lowered(medalLabelBox, medal.y), headline.left()).attach(*panel_);
    text(outOf(result, goal), lowered(medalValueBox, medal.y), detail.right()).attach(*panel_);
}

void LevelCompleteResults::buildBreakdown(const Player& player, const Takings& takings, bool won)
{
    buildLine(healthY, "Health", headline, outOf(formatNumber(player.health), formatNumber(player.maxHealth)),
              headline);
    buildLine(treasureY, "Treasure Collected", detail.bold(), formatNumber(player.income()), detail);
    buildLine(fortressY, withPercentage(takings.fortressLabel, takings.fortressShare), detail.bold(),
              formatNumber(takings.fortressDeduction), deduction(detail, takings.fortressDeduction));
    // In this line and the next the outcome moves the bold: after a win it is on the label,
    // otherwise on the figure.
    buildLine(profitsY, "Profits", detail.bold(won), formatNumber(takings.profit), detail.bold(!won));
    buildLine(sharesY, withPercentage("Squad Shares", player.squadSharePercentage()), detail.bold(won),
              formatNumber(takings.squadShares), deduction(detail.bold(!won), takings.squadShares));
    buildLine(lootY, "Loot", headline, formatNumber(takings.loot), headline);
}

void LevelCompleteResults::buildLine(double y, std::string_view label, Lettering labelLettering, std::string_view value,
                                     Lettering valueLettering)
{
    // Label and value share one box, one set from its left edge and the other from its right, so a
    // long pair would meet in the middle.
    text(label, lowered(lineBox, y), labelLettering.left()).attach(*panel_);
    text(value, lowered(lineBox, y), valueLettering.right()).attach(*panel_);
}

void LevelCompleteResults::reportToAnalytics(plName kind, const Player& player, Profile& profile, int loot)
{
    // Map "2" and level "5" give "level_complete_2_5". The name is the same for a loss or a
    // retreat; "results" tells them apart.
    const std::string event = fmt::format("level_complete_{}_{}", profile.currentMapID(), profile.currentLevelID());
    flurry().event(event, {{"health", pl::toText(player.health)},
                           {"results", pl::toText(kind)},
                           {"time", pl::toText(player.gameTime)},
                           {"kills", pl::toText(player.killCount())},
                           {"loot", pl::toText(loot)}});
    log("[Flurry] Event Log Attempt", event);
}
