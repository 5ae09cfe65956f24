#include "gui/screens/ProfileSelect.h"

#include "gui/Navigation.h"
#include "gui/Onboarding.h"
#include "gui/profile/ProfileDelete.h"
#include "gui/profile/ProfileSummary.h"

#include <algorithm>

PL_DEFINE_CLASS(ProfileSelect);

namespace {

// From the middle of the screen's top edge.
constexpr Widget::Point logoCentre{0, 400};
constexpr Widget::Point panelCentre{0, 960};

constexpr Widget::Size rowSize{730, 160};
constexpr double rowPitch = 180;
constexpr plName rowNames[slotCount] = {"profile0", "profile1", "profile2"};

/// The title picture's surroundings, by their place beside it in widths and heights of the design space.
struct Surround {
    plName node;
    std::string_view atlas;
    std::string_view frame;
    double x;
    double y;
};

constexpr Surround surrounds[] = {
    {"titleSurround_west", "profile03", "background_profileselect_west", -1, 0},
    {"titleSurround_east", "profile03", "background_profileselect_east", 1, 0},
    {"titleSurround_above", "profile04", "background_profileselect_above", 0, -1},
    {"titleSurround_below", "profile04", "background_profileselect_below", 0, 1},
};

constexpr double logoFirstScale = 0.2;
constexpr double logoGrowSeconds = 0.6;

/// From the panel's centre.
constexpr double rowY(int row)
{
    return (row - 1) * rowPitch;
}

std::optional<SlotData> dataOfUsedSlot(int slot)
{
    const auto inUse = plObject::shout(msg::CheckProfile, slot);
    if (std::ranges::count(inUse, true) == 0)
        return std::nullopt;
    return plObject::shout(msg::GetProfileData, slot).front();
}

} // namespace

void ProfileSelect::build()
{
    shout(msg::SelectProfile, noSlot);

    buildBackdrop();
    behindPanel_ = pane(Side::middle, panelCentre).attach(layer::gui, layer::input);
    panel_ = pane(Side::middle, panelCentre).attach(layer::gui, layer::input);
    picture("profile02", "pannel_profile").center().attach(*panel_.art);
    for (int row = 0; row < slotCount; ++row)
        buildRow(row);
    buildLogo();

    shout(msg::ScreenLoaded);
    create<Navigation>().profileSelect().show();
}

void ProfileSelect::buildBackdrop()
{
    // In the middle of a window wider than 16:9, as the panel is, so that its fortress and goblins stay clear of it.
    // The road carries on to either side of it and the sky and the earth above and below, as far as any window reaches.
    auto& backdrop = scene().createGpuTransformNode({}).attach(layer::hs_gui_back);
    for (const Surround& each : surrounds)
        scene()
            .createGpuSpriteNode(each.node)
            .usingTextureFromLibraryAtlas(each.atlas, each.frame)
            .at(each.x * Scene::SCENE_WIDTH, each.y * Scene::SCENE_HEIGHT)
            .attach(backdrop);
    picture("profile01", "background_profileselect").attach(backdrop);
    pin(backdrop, Side::fieldMiddle);
}

void ProfileSelect::buildLogo()
{
    logo_ = &picture("profile02", "Profile_Logo").smooth().center().at(logoCentre.x, logoCentre.y).attach(layer::gui);
    pin(*logo_, Side::middle);
    tween().add(*logo_, "logo").scale(logoFirstScale, 1, logoGrowSeconds, ease::backOut);
}

void ProfileSelect::buildRow(int row)
{
    bind(hitArea(rowSize).center().at(0, rowY(row)).attach(*panel_.input), rowNames[row], row);
    showSlot(row);
}

void ProfileSelect::showSlot(int row)
{
    const int slot = row + 1;
    const auto data = dataOfUsedSlot(slot);
    rows_[row].summary = create<ProfileSummary>().setup(slot, data, *panel_.art, rowY(row));
    if (data)
        rows_[row].deleteTab = create<ProfileDelete>().setup(row, behindPanel_);
}

void ProfileSelect::interaction(const plInputBinding& binding, const plInputEvent&)
{
    playTapSound();
    shout(msg::SelectProfile, binding.index + 1);
}

void ProfileSelect::onProfileSetup()
{
    Profile::current()->selectLevel(onboarding::mapId, onboarding::levelId);
    alert("intro");
}

void ProfileSelect::onClearProfile(int slot)
{
    const int row = slot - 1;
    if (row < 0 || row >= slotCount || !rows_[row].deleteTab)
        return;
    rows_[row].summary->release();
    rows_[row].deleteTab->release();
    showSlot(row);
}
