/*
 * Sorts the available fortresses into pages of eight, hands a page to a fixed set of cards, and
 * passes the selected fortress to the info pane. SortCastles rebuilds the pages and then starts
 * the paging. Displaying a page selects its first card.
 */
#include "gui/warRoom/CastleSelector.h"

#include "gui/warRoom/CastleInfoPane.h"
#include "gui/warRoom/WarRoomCastleNode.h"

PL_DEFINE_CLASS(CastleSelector);

bool CastleSelector::knowsFilter(std::string_view filter)
{
    return filter == "all" || filter == "small" || filter == "medium" || filter == "large";
}

void CastleSelector::SortCastles(std::string_view filter)
{
    // One page exists even if nothing passes the filter, so that back() is valid. A ninth match
    // opens a second page.
    castlePages_.assign(1, {});
    for (const CastleData& castle : CastleData::all()) {
        // The data gives a size by its first letter.
        if ((filter != "all" && castle.size() != filter.substr(0, 1)) || !profile().castleAvailable(castle.id()))
            continue;
        if (castlePages_.back().isMaxed())
            castlePages_.emplace_back();
        castlePages_.back().addCastle(castle);
    }
    startPages(static_cast<int>(castlePages_.size()));
}

void CastleSelector::castleSelected(int card)
{
    if (card != currentSelectedCastle_)
        select(card);
}

void CastleSelector::onCreate()
{
    Super::onCreate();
    info_ = &gob<CastleInfoPane>("CastleInfo");
    for (int card = 0; card < CastlePage::maxCastles; ++card) {
        cards_[card] = &create<WarRoomCastleNode>();
        cards_[card]->setup(card);
    }
}

void CastleSelector::displayPage(int page)
{
    // Cards past the page's end are given a missing fortress, which replaces what they held
    // before.
    for (int card = 0; card < CastlePage::maxCastles; ++card)
        cards_[card]->setCastle(castlePages_[page].at(card));
    select(0);
}

void CastleSelector::select(int card)
{
    cards_[std::exchange(currentSelectedCastle_, card)]->deSelect();
    // On an empty card the index still moves, but the info pane keeps its former contents.
    if (const CastleData castle = castlePages_[currentPage()].at(card)) {
        cards_[card]->select();
        info_->setup(castle);
    }
}
