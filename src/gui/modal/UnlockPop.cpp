/*
 * Announces one unlocked squad or fortress on a card. `setup` builds the card and all its pieces
 * from the item's XML, so each card serves a single item. A tap closes it, and once closed it
 * shouts `ShowNextUnlockPop`, on which `unlockPopupQueue` brings the next.
 */
#include "gui/modal/UnlockPop.h"

#include "core/data/CastleData.h"
#include "core/data/SquadData.h"
#include "gui/IconArt.h"
#include "gui/Messages.h"

#include <fmt/format.h>

PL_DEFINE_CLASS(UnlockPop);

namespace {

// From the card's centre.
constexpr auto headerBox = Widget::boxAround({-56, -203}, {600, 100});
constexpr Widget::Point iconCentre{-286, 24};
constexpr double ringDrop = 4;
constexpr Widget::Rect titleBox{-146, -112, 550, 100};
constexpr Widget::Rect descriptionBox{-146, -44, 550, 800};

constexpr auto headerLettering = Lettering(60, ink::card).bold().shrinking();
constexpr auto bodyLettering = Lettering(30, ink::card).left().top();

SquadData squadOf(const UnlockedItem& item)
{
    return {{{item.xml}}};
}

CastleData castleOf(const UnlockedItem& item)
{
    return {{{item.xml}}};
}

bool isSquad(const UnlockedItem& item)
{
    // Every type other than a squad is treated as a fortress throughout.
    return item.type == UnlockedItem::Type::squad;
}

} // namespace

// Needs no card, so the queue can load the atlas as soon as an item is added.
std::string_view UnlockPop::atlasOf(const UnlockedItem& item)
{
    return isSquad(item) ? squadOf(item).atlas() : castleOf(item).atlas();
}

void UnlockPop::setup(const UnlockedItem& item)
{
    buildCard({.centre = {-10, 790}, .okay = {-140, 248}, .exit = {296, -250}});
    picture("victory", isSquad(item) ? "unlock_squad" : "unlock_fortress").center().attach(face());
    buildIcon(item);
    // A squad is described by the text of its command, a fortress by its own.
    if (isSquad(item))
        buildTexts("Squad", squadOf(item).title(), squadOf(item).command().description());
    else
        buildTexts("Fortress", castleOf(item).title(), castleOf(item).description());
    // Also once it stands still, since few windows show it pixel for pixel.
    scene().whisper(msg::tempSmooth, true);
    open();
}

void UnlockPop::buildIcon(const UnlockedItem& item)
{
    const auto icon = IconArt::orMissing(atlasOf(item), WareData{{item.xml}}.icon());
    picture(icon.atlas, icon.on()).center().at(iconCentre.x, iconCentre.y).attach(face());
    // Added after the icon so that the ring lies over it, and 4 lower: at y 28 where the icon is
    // at 24.
    if (isSquad(item))
        picture("symbols", "socket_squad_deselected").center().at(iconCentre.x, iconCentre.y + ringDrop).attach(face());
}

void UnlockPop::buildTexts(std::string_view noun, std::string_view title, std::string_view description)
{
    text(fmt::format("New {} Available!", noun), headerBox, headerLettering).attach(face());
    // With the title "Archer" and the noun "Squad" this reads "Archer Squad". The lettering is a
    // constant, so the bold applies to this line alone and the description stays regular.
    text(fmt::format("{} {}", title, noun), titleBox, bodyLettering.bold()).attach(face());
    text(description, descriptionBox, bodyLettering).attach(face());
}

void UnlockPop::interaction(const plInputBinding&, const plInputEvent&)
{
    closeFrom(1);
}

void UnlockPop::onClosed()
{
    shout(msg::ShowNextUnlockPop);
}
