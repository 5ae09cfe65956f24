#pragma once

#include "playloom/plElement.h"

#include <string>
#include <vector>

class MapLevelInfoController;
class MapNodeController;
class PageTurner;

/// The campaign's maps, a page for each, beside the panel that describes the chosen level.
class MapRoomMain : public plElement {
    PL_DECLARE_CLASS(MapRoomMain, plElement);

private:
    void onCreate() override;
    void onShow() override;
    void onHide() override;

    /// The page of the current level. A player who has just finished a map is taken on to the next.
    int chooseStartingPage() const;
    void showPage();

    std::vector<std::string> mIDs_;
    MapNodeController* mapController_ = nullptr;
    MapLevelInfoController* mapInfo_ = nullptr;
    PageTurner* pages_ = nullptr;
};
