/*
 * Fills a fixed set of captions and figures, made once on creation, with the data of the squad
 * passed to setup. The texts are overwritten in place, while the icons are released and made anew
 * each time, because their frames depend on the squad. An icon whose picture is not loaded is left
 * out.
 */
#include "gui/warRoom/AbilityInfoPane.h"

#include "game/utils/NumberUtils.h"

PL_DEFINE_CLASS(AbilityInfoPane);

namespace {

constexpr Widget::Rect descriptionBox{40, 222, 460, 150};
constexpr Widget::Point shareCentre{590, 332};
constexpr Widget::Point targetingCentre{740, 332};
constexpr Widget::Point pierceCentre{890, 332};
constexpr Widget::Point damageTypeCentre{1040, 332};

/// By the heaviest armour that is pierced. There is none for the super-heavy.
constexpr std::string_view pierceIcons[] = {"tz_symbols_armorNo_lg", "tz_symbols_armorLt_lg", "tz_symbols_armorMd_lg",
                                            "tz_symbols_armorHv_lg"};

} // namespace

void AbilityInfoPane::setup(int squadID)
{
    const SquadData squad = profile().squadXML(squadID);
    const CommandData command = squad.command();
    share_->setText(NumberUtils::formatPercentage(squad.upkeep()));
    targeting_->setText(squad.passive() ? "Auto Targeting" : "Manual Targeting");
    description_->setText(command.description());

    // The exchange empties the member before the first release, so no pointer to a released icon
    // stays in the list.
    for (lmSceneNode* icon : std::exchange(icons_, {}))
        icon->release();
    addIcon("symbols", squad.passive() ? "tz_symbols_auto_lg" : "tz_symbols_manual_lg", targetingCentre);
    // Values 0 to 3 pick a frame: 2 gives "tz_symbols_armorMd_lg". A 4 or a negative value lies
    // outside the table and shows no icon.
    if (const int pierce = command.armorPierce(); pierce >= 0 && pierce < std::ssize(pierceIcons))
        addIcon("symbols", pierceIcons[pierce], pierceCentre);
    addIcon(squad.atlasSymbols(), command.damageTypeIcon(), damageTypeCentre);
}

void AbilityInfoPane::onCreate()
{
    description_ = &label("", descriptionBox, Lettering(28, ink::light).left().top().shrinking());
    roundel("Squad Share", shareCentre);
    share_ = &roundelFigure(shareCentre);
    targeting_ = &roundel("", targetingCentre);
    roundel("Pierce Rating", pierceCentre);
    roundel("Damage Type", damageTypeCentre);
}

void AbilityInfoPane::addIcon(std::string_view atlas, std::string_view frame, Point centre)
{
    if (lmGpuSpriteNode* icon = pictureIfLoaded(atlas, frame))
        icons_.push_back(&icon->center().at(centre.x, centre.y).attach(*root().art));
}
