/*
 * Makes a button of one enemy's icon and stands it on the page. Both setups build before they
 * place, since the one for the row needs the icon's height.
 */
#include "gui/info/BeastiarySelector.h"

#include "core/profile/Profile.h"
#include "gui/info/EnemySheet.h"
#include "gui/maproom/TopOffset.h"

#include <fmt/format.h>

PL_DEFINE_CLASS(BeastiarySelector);

namespace {
constexpr double bottomLineY = 910;
}

void BeastiarySelector::setup(const BeastData& beast, double x)
{
    buildIcon(beast);
    // The height serves as the distance above the line: an icon 150 high gets its top at 760 and
    // its foot at 910.
    putOnPage({x, size_.height});
}

void BeastiarySelector::setupFromXMLPos(const BeastData& beast, Point place)
{
    buildIcon(beast);
    putOnPage(place);
}

void BeastiarySelector::onCreate()
{
    listen();
    root_ = pane();
}

void BeastiarySelector::buildIcon(const BeastData& beast)
{
    bestiaryXML_ = beast;
    const EnemyData enemy = EnemyData::find(beast.id());
    const std::string frames = fmt::format("{}_on", enemy.icon());
    if (!lmGpuTextureLibrary::hasAnimation(enemy.atlas(), frames)) {
        log("The bestiary has no icon for", beast.id());
        return;
    }

    auto& icon = looks(enemy.atlas(), {{"on", frames}});
    if (!Profile::current()->beastSeen(beast.id()))
        icon.image().color = EnemySheet::silhouette;
    size_ = {icon.width(), icon.height()};
    button(plName::intern(beast.id()), icon).attach(root_);

    // The glow is optional, so glow_ may stay null and setGlowing checks it.
    glow_ = pictureIfLoaded(enemy.atlas(), fmt::format("{}_hi", enemy.icon()));
    if (glow_)
        glow_->setVisible(false).attach(*root_.art);
}

void BeastiarySelector::putOnPage(Point place)
{
    topOffset::apply(root_.at(place.x, bottomLineY - place.y)).attach(layer::hs_gui, layer::hs_input);
}

void BeastiarySelector::interaction(const plInputBinding&, const plInputEvent&)
{
    shout(msg::SelectBeast, bestiaryXML_.id(), pl::toWhole(root_.art->x()), bestiaryXML_);
    // The shout also reaches this icon's own onSelectBeast, which puts the glow out, so lighting
    // it has to come afterwards.
    setGlowing(true);
}

void BeastiarySelector::setGlowing(bool on)
{
    if (glow_)
        glow_->setVisible(on);
}
