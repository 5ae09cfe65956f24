/*
 * Fills a card's face with an enemy's portrait, texts, bars and icons, all hung under one
 * transform node. setup has to come first because it makes that node; after it, describe and
 * conceal can be called repeatedly, since both begin with startPage, which releases what the
 * previous call made. describe uses the enemy's data throughout, while conceal uses it for the
 * portrait alone.
 */
#include "gui/info/EnemySheet.h"

#include "gui/StatBar.h"

#include <fmt/format.h>

#include <algorithm>

PL_DEFINE_CLASS(EnemySheet);

namespace {

// From the card's centre.
constexpr double textLeft = -380;
constexpr Widget::Size titleSize{600, 80};
constexpr Widget::Rect descriptionBox{textLeft, 120, 760, 120};
constexpr Widget::Point portraitCorner{-400, -200};
constexpr Widget::Point firstRow{-204, -172};
// The four rows start at -172, -122, -72 and -22. The last is 40 high and ends at 18, just above
// the captions at 20.
constexpr double rowPitch = 50;
constexpr Widget::Rect armorBox{-204, 20, 240, 46};
constexpr Widget::Rect weaknessBox{60, 20, 240, 46};
constexpr double iconsY = 90;
constexpr double iconPitch = 56;
/// What stands in the row of icons of an enemy not yet met, like the figures of its bars.
constexpr std::string_view unknownIcons = "??";

// From the top-left corner of a row.
constexpr Widget::Rect captionBox{48, 0, 130, 40};
constexpr Widget::Rect figureBox{170, 0, 166, 40};
constexpr Widget::Point barCorner{344, 6};

constexpr auto bodyLettering = Lettering(30, ink::card).left().top();
constexpr auto captionLettering = Lettering(28, ink::card).bold().left();
constexpr auto figureLettering = Lettering(28, ink::card).right();
constexpr auto unknownLettering = Lettering(34, ink::card).bold();

constexpr double fullBarFrame = 100;

/// By armour rating.
constexpr std::string_view armorIcons[] = {"armorNo", "armorLt", "armorMd", "armorHv"};

constexpr struct {
    std::string_view prop;
    std::string_view icon;
} weaknesses[] = {
    {"physicalWeakness", "physical"},
    {"structuralWeakness", "structure"},
    {"rageWeakness", "rage"},
    {"cinderWeakness", "cinder"},
};
/// A damage multiplier has to exceed this to be worth showing.
constexpr double ordinaryWeakness = 0.5;

} // namespace

EnemySheet& EnemySheet::setup(lmGpuSceneNode& face, const Style& style)
{
    style_ = style;
    root_ = &scene().createGpuTransformNode({}).attach(face);
    return *this;
}

void EnemySheet::describe(std::string_view enemyId)
{
    const EnemyData enemy = EnemyData::find(enemyId);
    startPage(enemy.title(), enemy.description());
    buildPortrait(enemy);
    buildBars(enemy, true);
    buildIcons(enemy);
}

void EnemySheet::conceal(std::string_view enemyId)
{
    startPage("???", "");
    // The portrait is null when its picture is not loaded, and then there is nothing to tint.
    if (lmGpuSpriteNode* portrait = buildPortrait(EnemyData::find(enemyId)))
        portrait->image().color = silhouette;
    // An empty enemy keeps the real values out of the bars, and false puts question marks in place
    // of the figures.
    buildBars({}, false);
    // The box is centred on the line of the icons: 56 high from 62 to 118, around 90.
    for (const Rect& caption : {armorBox, weaknessBox})
        text(unknownIcons, {caption.x, iconsY - iconPitch / 2, iconPitch, iconPitch}, unknownLettering).attach(*root_);
}

void EnemySheet::startPage(std::string_view title, std::string_view description)
{
    // root_ is among the created objects too, but has to survive, because whatever is built next
    // is attached to it.
    for (plObject* node : scene().createdObjects())
        if (node != root_)
            node->release();

    const auto titleLettering = Lettering(style_.titlePoints, ink::card).bold().left().top().shrinking();
    text(title, {textLeft, style_.titleTop, titleSize.width, titleSize.height}, titleLettering).attach(*root_);
    text(description, descriptionBox, bodyLettering).attach(*root_);
    text("Armor", armorBox, captionLettering).attach(*root_);
    text("Weakness", weaknessBox, captionLettering).attach(*root_);
}

lmGpuSpriteNode* EnemySheet::buildPortrait(const EnemyData& enemy)
{
    // The background goes in before the portrait and stays even when there is no portrait to show.
    piece("Popup", "BestiaryCardImageBG", portraitCorner);
    lmGpuSpriteNode* portrait = pictureIfLoaded(enemy.popAtlas(), fmt::format("{}_pop", enemy.icon()));
    return portrait ? &portrait->smooth().at(portraitCorner.x, portraitCorner.y).attach(*root_) : nullptr;
}

void EnemySheet::buildBars(const EnemyData& enemy, bool known)
{
    const EnemyData::Maxima maxima = EnemyData::maxima();
    const struct {
        std::string_view caption;
        double value;
        double most;
    } stats[] = {
        {"Health:", enemy.entityProp("maxHealth").value(), maxima.hp},
        {"Attack:", static_cast<double>(enemy.attackScore()), maxima.attack},
        {"Loot:", enemy.enemyProp("loot").value(), maxima.loot},
        {"XP", enemy.enemyProp("xp").value(), maxima.xp},
    };

    for (int index = 0; const auto& stat : stats) {
        auto& row = scene().createGpuTransformNode({}).at(firstRow.x, firstRow.y + rowPitch * index).attach(*root_);
        const int value = pl::toWhole(stat.value);
        // The index places the row before it is raised here, so the first row has offset 0 but
        // takes the frame ending in 01.
        picture("Popup", fmt::format("stats_bar_BG_0{}", ++index)).smooth().attach(row);
        text(stat.caption, captionBox, captionLettering).attach(row);
        text(known ? style_.figure(value) : "??", figureBox, figureLettering).attach(row);

        auto& bar = looks("Popup", {{"bar", "Stats_bar"}}).smooth().at(barCorner.x, barCorner.y).attach(row);
        // Clamping keeps the bar within its frames, so a result above 100 still shows the full
        // bar.
        bar.gotoAndStop("bar", std::clamp(statBarFrame(value, pl::toWhole(stat.most)), 0.0, fullBarFrame));
    }
}

void EnemySheet::buildIcons(const EnemyData& enemy)
{
    const double armorRating = enemy.entityProp("armorRating").value();
    // The rating is compared as a double, so 2 picks "armorMd", while a fraction such as 1.5 or a
    // number outside the table gives no icon.
    for (int rating = 0; rating < std::ssize(armorIcons); ++rating)
        if (rating == armorRating)
            buildIcon(armorIcons[rating], armorBox.x);

    // shown rises only when an icon is built, so the icons stand without gaps. With physical at 1,
    // structural at 0.5 and rage at 0.8, physical starts at 60 and rage at 116; 0.5 itself is not
    // enough.
    for (int shown = 0; const auto& weakness : weaknesses)
        if (enemy.entityProp(weakness.prop).value() > ordinaryWeakness)
            buildIcon(weakness.icon, weaknessBox.x + iconPitch * shown++);
}

void EnemySheet::buildIcon(std::string_view name, double x)
{
    // x is the left edge of the icon's cell, and half a pitch leads to its middle: 60 becomes 88.
    piece("symbols", fmt::format("tz_symbols_{}_sm", name), {x + iconPitch / 2, iconsY}).center();
}

lmGpuSpriteNode& EnemySheet::piece(std::string_view atlas, std::string_view frame, Point place)
{
    return picture(atlas, frame).smooth().at(place.x, place.y).attach(*root_);
}
