#include "gui/warRoom/LevelDescription.h"

#include "game/utils/NumberUtils.h"

namespace {

/// From the screen's top right corner, while only the tab shows.
constexpr Widget::Point sheetAtRest{-158, 190};
constexpr double slideDistance = 652;
constexpr double slideSeconds = 0.5;

// From the sheet's top left corner.
constexpr Widget::Size tabSize{160, 170};
constexpr Widget::Point arrowCentre{84, 112};
constexpr Widget::Rect titleBox{210, 48, 540, 120};
constexpr Widget::Rect descriptionBox{210, 124, 540, 400};
constexpr Widget::Rect legendBox{590, 588, 200, 40};
constexpr double captionsX = 490;
constexpr double valuesX = 590;

} // namespace

void LevelDescription::onCreate()
{
    root().at(sheetAtRest);
    pin(*root().art, Side::right);
    pin(*root().input, Side::right);
    panel_ = pane().attach(root());
    tween().add(*panel_.art, "mainTween");

    lmGpuSceneNode& sheet = *panel_.art;
    button("infoT", picture(panelsAtlas, "MapInfo"), tabSize).attach(panel_);
    directionArrow_ = &picture(panelsAtlas, "MapInfo_out").center().at(arrowCentre.x, arrowCentre.y).attach(sheet);

    const LevelData level = profile().currentLevelXML();
    text(level.title(), titleBox, Lettering(36).bold().left().top()).attach(sheet);
    text(level.description(), descriptionBox, Lettering(30).left().top()).attach(sheet);
    buildResults(sheet);
}

void LevelDescription::buildResults(lmGpuSceneNode& sheet)
{
    using NumberUtils::formatNumber;
    using NumberUtils::secondsToString;

    Profile& player = profile();
    const LevelData level = player.currentLevelXML();
    const std::string map = player.currentMapID();
    const std::string id = player.currentLevelID();
    const struct {
        std::string_view caption;
        double y;
        std::string (*format)(double);
        int best;
        std::optional<int> goal;
        std::string_view medal;
        Point medalPlace;
        bool won;
    } rows[] = {
        {"Kills:",
         456,
         formatNumber,
         player.levelKills(map, id),
         level.killsGoal(),
         "badge_Kills",
         {150, 476},
         player.levelKillsBadge(map, id)},
        {"Loot:",
         500,
         formatNumber,
         player.levelLoot(map, id),
         level.lootGoal(),
         "badge_loot",
         {246, 450},
         player.levelLootBadge(map, id)},
        {"Time:",
         544,
         secondsToString,
         player.levelTime(map, id),
         level.timeGoal(),
         "badge_Time",
         {344, 460},
         player.levelTimeBadge(map, id)},
    };

    constexpr auto lettering = Lettering(34).left().shrinking();
    for (const auto& row : rows) {
        const std::string result = row.format(row.best) + "/" + row.format(row.goal.value_or(0));
        text(row.caption, {captionsX, row.y, valuesX - captionsX, 44}, lettering.bold()).attach(sheet);
        text(result, {valuesX, row.y, 190, 44}, lettering).attach(sheet);
        if (row.won)
            picture("symbols", row.medal).at(row.medalPlace.x, row.medalPlace.y).attach(sheet);
    }
    text("(best/goal)", legendBox, Lettering(26).left().top()).setAlpha(0.8).attach(sheet);
}

void LevelDescription::interaction(const plInputBinding&, const plInputEvent&)
{
    playTapSound();
    lvlIn_ = !lvlIn_;
    const double x = lvlIn_ ? -slideDistance : 0;
    panel_.input->setX(x).setVisible(false);
    tween().get("mainTween")->x(panel_.art->x(), x, slideSeconds);
    directionArrow_->setScaleX(lvlIn_ ? -1 : 1);
}
