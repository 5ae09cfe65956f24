/*
 * Fills one pane with the heading, figures, units and ability of a squad, and sells that squad or
 * its next unit. onCreate() builds the parts once; setup() then rewrites them from the profile for
 * each squad. A selection message leads to setup() only when the squad changes, while a purchase
 * calls it directly to refresh the same squad. squadID_ ties these together: it names both what is
 * described and what the button buys.
 */
#include "gui/warRoom/SquadInfoPane.h"

#include "gui/warRoom/AbilityInfoPane.h"
#include "gui/warRoom/InfoStatBar.h"

PL_DEFINE_CLASS(SquadInfoPane);

namespace {

constexpr Widget::Point pictureFrame{16, 10};
constexpr Widget::Point picturePlace{42, 40};
constexpr Widget::Rect titleBox{200, 20, 306, 100};
constexpr Widget::Point categoryPanel{200, 124};
constexpr Widget::Point categoryIconCentre{236, 156};
constexpr Widget::Rect categoryBox{280, 124, 190, 64};

constexpr Widget::Point firstStat{514, 36};
constexpr double statPitch = 30;
/// The command points that fill the bar of the activation cost.
constexpr double mostCP = 9;

constexpr Widget::Rect unitsCaptionBox{40, 414, 350, 40};
constexpr Widget::Point firstPip{40, 458};
constexpr double pipPitch = 44;
constexpr Widget::Rect recruitBox = Widget::boxAround({910, 430}, {300, 40});

} // namespace

void SquadInfoPane::setup(int squadID)
{
    // Returning before squadID_ changes matters: otherwise onSquadSelected() would later take the
    // squad for one already described and skip it.
    if (!shown())
        return;
    squadID_ = squadID;
    const SquadData squad = profile().squadXML(squadID);
    showHeading(squad);
    showStats(squad);
    showUnits(squad);
    ability_->setup(squadID);
}

void SquadInfoPane::onCreate()
{
    listen();
    buildHeading();
    buildStats();
    ability_ = &create<AbilityInfoPane>();

    label("Squad Units", unitsCaptionBox, Lettering(30, ink::light).bold().left());
    for (int unit = 0; unit < mostPips; ++unit) {
        pips_[unit] = &looks(
            piecesAtlas, {{"available", "icon_unit_recruit_available"}, {"purchased", "icon_unit_recruit_purchased"}});
        // The pips run from x 40 in steps of 44, so the eighth stands at 40 + 44 * 7 = 348.
        pips_[unit]->at(firstPip.x + pipPitch * unit, firstPip.y).attach(*root().art);
    }

    lmGpuSceneNode& recruit = buildOffer({.binding = "purchaseNodeTouch",
                                          .hitArea = {753, 405, 314, 124},
                                          .coin = {800, 478},
                                          .price = {935, 478},
                                          .coinScale = 0.7});
    text("Recruit", recruitBox, Lettering(30, ink::light).bold()).attach(recruit);
}

void SquadInfoPane::buildHeading()
{
    piece("socket_squad_inner", pictureFrame);
    // Made between the two frames, the holder keeps that place for each picture that showHeading()
    // puts into it later.
    pictureHolder_ = &holder(picturePlace);
    piece("socket_squad_outer_deselected", pictureFrame);
    title_ = &label("", titleBox, Lettering(40, ink::light).bold().left().shrinking());

    piece("pannel_info_squadtype", categoryPanel, panelsAtlas);
    categoryIcon_ = &categoryIcon(&Category::gateFrame, categoryIconCentre).center().setScale(0.6);
    categoryText_ = &label("", categoryBox, Lettering(30, ink::light).bold().left());
}

void SquadInfoPane::buildStats()
{
    double y = firstStat.y;
    // The row's class is deduced from the member pointer passed in, so one lambda builds both
    // kinds of bar. std::exchange hands out the old y and moves on: 36, 66, 96, 126, 156.
    const auto addRow = [&]<class Row>(Row*& row, std::string_view words) {
        row = &create<Row>();
        row->setup(words);
        row->place(firstStat.x, std::exchange(y, y + statPitch));
    };
    addRow(activationCost_, "Activation Cost:");
    addRow(activationTime_, "Activation Time:");
    addRow(attack_, "Attack:");
    addRow(reloadTime_, "Reload Time:");
    addRow(range_, "Range:");
}

void SquadInfoPane::showHeading(const SquadData& squad)
{
    // The former picture has to go first, or it would stay in the holder along with the new one.
    discard(picture_);
    picture_ = squadPicture(squadID_).attach(*pictureHolder_);
    title_->setText(squad.title());

    const Category category = Category::of(squad.category());
    categoryText_->setText(category.title);
    // A category without a title has its icon hidden and its frame left alone.
    categoryIcon_->setVisible(!category.title.empty());
    if (!category.title.empty())
        categoryIcon_->gotoAndStop(category.gateFrame);
}

void SquadInfoPane::showStats(const SquadData& squad)
{
    activationCost_->changeNumber(squad.unitCP(), mostCP, "CP");
    activationTime_->changeNumber(squad.equip().value, squad.equip().max);
    attack_->changeNumber(squad.damage().value, squad.damage().max);
    reloadTime_->changeNumber(squad.reload().value, squad.reload().max);

    const auto [near, far, max] = squad.range();
    range_->changeNumber(pl::toWhole(near), pl::toWhole(far), pl::toWhole(max));
}

void SquadInfoPane::showUnits(const SquadData& squad)
{
    const int owned = profile().squadUnitsPurchased(squadID_);
    const int most = profile().squadUnitCount(squadID_);
    // With 3 units owned of 5, pips 0 to 2 are purchased, 3 and 4 available, and the rest hidden.
    // Taking the larger count keeps owned units in view even if they exceed the squad's count.
    for (int unit = 0; unit < mostPips; ++unit)
        pips_[unit]
            ->gotoAndStop(unit < owned ? plName("purchased") : "available")
            .setVisible(unit < std::max(owned, most));

    const bool bought = profile().squadPurchased(squadID_);
    // The button sells the squad first and single units afterwards. Once owned reaches most there
    // is no price, which hides the button.
    const int price = bought ? profile().squadUnitCost(squadID_) : profile().squadCost(squadID_);
    showOffer({.bought = bought,
               .price = owned < most ? std::optional(price) : std::nullopt,
               .lockedBy = profile().squadUnlocked(squadID_) ? std::nullopt : std::optional(squad.unlock())});
}

void SquadInfoPane::onSquadSelected(int squadID)
{
    if (squadID != squadID_)
        setup(squadID);
}

void SquadInfoPane::interaction(const plInputBinding&, const plInputEvent&)
{
    if (!tutorialAllowsSquad(squadID_))
        return;

    // Read before the purchase, which can change the answer: the bubble and the message below must
    // match what was being bought.
    const bool ownsSquad = profile().squadPurchased(squadID_);
    if (!(ownsSquad ? profile().purchaseSquadUnit(squadID_) : profile().purchaseSquad(squadID_))) {
        refusePurchase(ownsSquad ? plName("unitCostPop") : "costPop", purchaseButton.y);
        return;
    }
    shout(ownsSquad ? msg::UnitPurchase : msg::SquadPurchase, squadID_);
    // The squad is the same, so onSquadSelected() would skip it; only a direct call brings the
    // pips, price and veil up to date.
    setup(squadID_);
    playPurchaseSound();
}
