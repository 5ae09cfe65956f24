/*
 * Writes one save slot's row in one of three forms, chosen by the data: free, unreadable, or named
 * with its loot and medals. `setup` creates the row's node first, since all texts and icons, those
 * of `buildTotal` included, hang from it and are placed from its centre.
 */
#include "gui/profile/ProfileSummary.h"

#include "game/utils/NumberUtils.h"

#include <fmt/format.h>

PL_DEFINE_CLASS(ProfileSummary);

namespace {

// From the row's centre.
constexpr auto freeBox = Widget::boxAround({0, 0}, {600, 154});
constexpr auto nameBox = Widget::boxAround({0, -36}, {600, 80});
constexpr Widget::Point lootIconCentre{-270, 34};
constexpr Widget::Rect lootBox{-212, 4, 292, 60};
constexpr Widget::Point medalIconCentre{180, 34};
constexpr Widget::Rect medalBox{228, 4, 120, 60};
constexpr auto unreadableBox = Widget::boxAround({0, 34}, {600, 60});

constexpr auto freeLettering = Lettering(36).italic();
constexpr auto nameLettering = Lettering(56).bold();
constexpr auto totalLettering = Lettering(40).left().shrinking();
constexpr auto unreadableLettering = Lettering(36).italic().shrinking();

} // namespace

ProfileSummary& ProfileSummary::setup(int slot, const std::optional<SlotData>& data, lmGpuSceneNode& panel, double y)
{
    row_ = &scene().createGpuTransformNode("row").at(0, y).attach(panel);
    if (!data) {
        text("new profile", freeBox, freeLettering).attach(*row_);
        return *this;
    }
    // Slot 1 is "Profile A" and slot 3 "Profile C". The sum is an int, so without `:c` it would
    // print as a number, 65 for slot 1.
    text(fmt::format("Profile {:c}", 'A' + slot - 1), nameBox, nameLettering).attach(*row_);
    // Returns before the totals are asked for, so an unreadable file is not shown as one with no
    // loot.
    if (data->unreadable) {
        text("cannot be read now", unreadableBox, unreadableLettering).attach(*row_);
        return *this;
    }
    buildTotal("currency_loot", lootIconCentre, static_cast<double>(data->gold()), lootBox);
    buildTotal("badges", medalIconCentre, data->badges(), medalBox);
    return *this;
}

void ProfileSummary::buildTotal(std::string_view icon, Point iconCentre, double amount, Rect box)
{
    picture("symbols", icon).center().at(iconCentre.x, iconCentre.y).attach(*row_);
    text(NumberUtils::formatNumber(amount), box, totalLettering).attach(*row_);
}
