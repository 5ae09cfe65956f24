#include "gui/screens/ProfileSelect.h"

#include "core/Background.h"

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

/// The title picture's surroundings: the next stretches of the road to either side, and the sky and the earth.
struct Surround {
    plName node;
    /// What is drawn on beyond a sky or an earth.
    plName beyond;
    std::string_view atlas;
    std::string_view frame;
    /// The side of the picture that it stands against; a sky or an earth is drawn on beyond it too.
    enum { west, east, above, below } side;
};

constexpr Surround surrounds[] = {
    {"titleSurround_west", {}, "profile03", "background_profileselect_west", Surround::west},
    {"titleSurround_east", {}, "profile05", "background_profileselect_east", Surround::east},
    {"titleSurround_above", "titleSurround_zenith", "profile04", "background_profileselect_above", Surround::above},
    {"titleSurround_below", "titleSurround_deep", "profile04", "background_profileselect_below", Surround::below},
};

constexpr double logoFirstScale = 0.2;
constexpr double logoGrowSeconds = 0.6;

/// From the panel's centre.
constexpr double rowY(int row)
{
    return (row - 1) * rowPitch;
}

/// Nothing for a free slot. A slot whose file cannot be read now is shown so whether it is listed or not, since it
/// is neither free nor a profile that opens.
std::optional<SlotData> dataOfShownSlot(int slot)
{
    SlotData data = plObject::shout(msg::GetProfileData, slot).front();
    if (!data.unreadable && std::ranges::count(plObject::shout(msg::CheckProfile, slot), true) == 0)
        return std::nullopt;
    return data;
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
    for (const Surround& each : surrounds) {
        auto& piece = scene().createGpuSpriteNode(each.node).usingTextureFromLibraryAtlas(each.atlas, each.frame);
        const double x = each.side == Surround::west   ? -Scene::SCENE_WIDTH
                         : each.side == Surround::east ? Scene::SCENE_WIDTH
                                                       : 0;
        const double y = each.side == Surround::above   ? -piece.height()
                         : each.side == Surround::below ? Scene::SCENE_HEIGHT
                                                        : 0;
        piece.smooth().at(x, y).attach(backdrop);
        if (!each.beyond.empty())
            Background::drawOn(scene(), piece, each.atlas, each.frame, backdrop, each.side == Surround::above,
                               each.beyond);
    }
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
    const auto data = dataOfShownSlot(slot);
    rows_[row].summary = create<ProfileSummary>().setup(slot, data, *panel_.art, rowY(row));
    // Deleting a slot whose file cannot be read would only unlist it, and leave the file for a later start to find.
    if (data && !data->unreadable)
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
