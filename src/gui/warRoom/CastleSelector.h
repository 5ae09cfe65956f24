#pragma once

#include "gui/warRoom/PagedPicker.h"

#include <array>
#include <vector>

class CastleInfoPane;
class WarRoomCastleNode;

/// The fortresses on one page of the picker.
struct CastlePage {
    static constexpr int maxCastles = 8;

    std::vector<CastleData> castles;

    bool isMaxed() const { return castles.size() >= maxCastles; }
    void addCastle(const CastleData& castle) { castles.push_back(castle); }
    /// A missing one past the end.
    CastleData at(int card) const { return card < std::ssize(castles) ? castles[card] : CastleData(); }
};

/// Lists the fortresses as cards and keeps one of them selected, which its info pane describes.
class CastleSelector : public PagedPicker {
    PL_DECLARE_CLASS(CastleSelector, PagedPicker);

public:
    /// The filter is "all", "small", "medium" or "large".
    void SortCastles(std::string_view filter);
    static bool knowsFilter(std::string_view filter);
    void castleSelected(int card);

private:
    void onCreate() override;
    void displayPage(int page) override;
    void select(int card);

    CastleInfoPane* info_ = nullptr;
    std::array<WarRoomCastleNode*, CastlePage::maxCastles> cards_{};
    std::vector<CastlePage> castlePages_;
    int currentSelectedCastle_ = 0;
};
