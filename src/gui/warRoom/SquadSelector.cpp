/*
 * Filters and sorts the available squads and deals them out to a fixed set of cards, page by page.
 * SortUnits() rebuilds the sorted list from units_ and restarts at the first page, and
 * displayPage() fills the cards and selects the first.
 */
#include "gui/warRoom/SquadSelector.h"

#include "gui/warRoom/SquadInfoPane.h"
#include "gui/warRoom/WarRoomUnitNode.h"

#include <fmt/core.h>

PL_DEFINE_CLASS(SquadSelector);

namespace {
constexpr Widget::Rect titleBox{130, 550, 880, 120};
}

void SquadSelector::SortUnits(std::string_view filter, bool showLocked)
{
    if (filter == "locks") {
        showLocked_ = showLocked;
    } else {
        filter_ = filter;
        const std::string_view kind = Category::of(filter).title;
        title_->setText(fmt::format("Drag {}{}Squads into Battle Positions", kind, kind.empty() ? "" : " "));
    }

    sorted_.clear();
    for (SquadEntry& entry : units_) {
        // Purchases and favourites are read anew on each sort, whereas `unlocked` keeps its value
        // from onCreate().
        entry.purchased = profile().squadPurchased(entry.id);
        entry.favourite = profile().squadFavorited(entry.id);
        if ((filter_ == "all" || entry.type == filter_) && (entry.unlocked || showLocked_))
            sorted_.push_back(entry);
    }
    // False sorts before true, so the negated flags put favourites first, then purchased, then
    // unlocked squads; the id settles ties.
    std::ranges::sort(sorted_, {}, [](const SquadEntry& entry) {
        return std::tuple(!entry.favourite, !entry.purchased, !entry.unlocked, entry.id);
    });
    // Rounds up: 16 squads give (16 + 14) / 15 = 2 pages. None give 0, which startPages() raises
    // to 1.
    startPages((static_cast<int>(sorted_.size()) + cardsPerPage - 1) / cardsPerPage);
}

bool SquadSelector::knowsFilter(std::string_view filter)
{
    return filter == "all" || filter == "locks" || !Category::of(filter).title.empty();
}

void SquadSelector::onCreate()
{
    Super::onCreate();
    title_ = &label("", titleBox, Lettering(34, ink::light).bold()).setAlpha(0.7);
    for (int card = 0; card < cardsPerPage; ++card) {
        cards_[card] = &create<WarRoomUnitNode>();
        cards_[card]->setup(card);
    }
    info_ = &gob<SquadInfoPane>("UnitInfo");

    for (const SquadData& squad : SquadData::all())
        if (profile().squadAvailable(squad.id()))
            units_.push_back({squad.id(), squad.category(), profile().squadUnlocked(squad.id())});
}

void SquadSelector::onShow()
{
    Super::onShow();
    // The drake may still wear a fortress that the player was only looking at.
    shout(msg::SetCastle, profile().currentCastleID());
}

void SquadSelector::displayPage(int page)
{
    for (int card = 0; card < cardsPerPage; ++card) {
        // Card 3 of page 1 takes entry 1 * 15 + 3 = 18; cards past the end of the list are
        // emptied.
        const int entry = page * cardsPerPage + card;
        cards_[card]->SetUnit(entry < std::ssize(sorted_) ? sorted_[entry].id : noSquad);
    }

    shout(msg::DeselectUnits);
    cards_[0]->select();
    if (sorted_.empty())
        shout(msg::ForceLocks);
    else
        info_->setup(cards_[0]->squadID());
}
