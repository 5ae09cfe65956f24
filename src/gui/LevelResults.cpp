/*
 * Fills a panel with the player's best kills, loot and time for a level, each beside its goal and
 * with a medal if one was won. The setup method builds the texts and pictures and keeps pointers
 * to them in the rows; describe and hideMedals change what those point to, so setup must run
 * first. The order of the row designs ties the two stages together.
 */
#include "gui/LevelResults.h"

#include "core/profile/Profile.h"
#include "game/utils/NumberUtils.h"

PL_DEFINE_CLASS(LevelResults);

namespace {

constexpr struct {
    std::string_view caption;
    /// Until a level is described.
    std::string_view firstFigures;
    std::string_view medal;
    /// The frames have different margins.
    Widget::Point medalCorner;
} rowDesigns[] = {
    {"Kills:", "14/50", "badge_Kills", {0, 26}},
    {"Loot:", "240/500", "badge_loot", {96, 0}},
    {"Time:", "2:34/4:50", "badge_Time", {194, 10}},
};

constexpr auto legendLettering = Lettering(26).left();
constexpr double legendAlpha = 0.8;

} // namespace

LevelResults& LevelResults::setup(lmGpuSceneNode& sheet, const Layout& layout)
{
    const auto lettering = Lettering(layout.points).left().shrinking();
    Rect box = layout.figuresBox;
    for (auto row = rows_.begin(); const auto& design : rowDesigns) {
        // The caption fills the space left of the figures: with captionsX 10 and box.x 90 it is 80
        // wide.
        const Rect captionBox{layout.captionsX, box.y, box.x - layout.captionsX, box.height};
        text(design.caption, captionBox, lettering.bold()).attach(sheet);
        row->figures = &text(design.firstFigures, box, lettering).attach(sheet);
        // Hidden until describe learns whether the medal was won.
        row->medal = &picture("symbols", design.medal).setVisible(false).attach(sheet);
        row->medal->at(layout.medals.x + design.medalCorner.x, layout.medals.y + design.medalCorner.y);
        box.y += box.height;
        ++row;
    }
    // The box has moved down once per row by now, so the legend lands just below the last one.
    text("(best/goal)", box, legendLettering).setAlpha(legendAlpha).attach(sheet);
    return *this;
}

void LevelResults::describe(std::string_view mapId, std::string_view levelId)
{
    using NumberUtils::formatNumber;
    using NumberUtils::secondsToString;

    // A current profile must exist before this is called, since the pointer is dereferenced
    // unchecked.
    Profile& profile = *Profile::current();
    const LevelData level = Profile::levelXML(mapId, levelId);
    const auto& [kills, loot, time] = rows_;
    kills.show(formatNumber, profile.levelKills(mapId, levelId), level.killsGoal(),
               profile.levelKillsBadge(mapId, levelId));
    loot.show(formatNumber, profile.levelLoot(mapId, levelId), level.lootGoal(),
              profile.levelLootBadge(mapId, levelId));
    time.show(secondsToString, profile.levelTime(mapId, levelId), level.timeGoal(),
              profile.levelTimeBadge(mapId, levelId));
}

void LevelResults::hideMedals()
{
    for (const Row& row : rows_)
        row.medal->setVisible(false);
}

void LevelResults::Row::show(std::string (*spell)(double), int best, std::optional<int> goal, bool medalWon) const
{
    // A level without a goal shows 0 in its place. For times, 154 and 290 read "2:34/4:50".
    figures->setText(spell(best) + "/" + spell(goal.value_or(0)));
    // The medal follows the profile's record and is not worked out from the two figures.
    medal->setVisible(medalWon);
}
