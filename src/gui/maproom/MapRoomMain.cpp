/*
 * Runs the map room: the page turner holds a page number, which is an index into `mIDs_`, and
 * `showPage` has that map built. Hiding the room clears the map's nodes, and showing it builds
 * them anew, while the pages and the info panel are only hidden.
 */
#include "gui/maproom/MapRoomMain.h"

#include "core/profile/Profile.h"
#include "gui/PageTurner.h"
#include "gui/maproom/MapLevelInfoController.h"
#include "gui/maproom/MapNodeController.h"

#include <fmt/format.h>

#include <algorithm>

PL_DEFINE_CLASS(MapRoomMain);

namespace {

bool hasJustFinishedMap(Profile& profile)
{
    // Winning the last level is not enough. It must still be the current one, so a player who has
    // since chosen another level is not moved on.
    const std::string map = profile.currentMapID();
    const auto order = profile.mapXML(map).levelOrder();
    return !order.empty() && order.back() == profile.currentLevelID() && profile.levelWon(map, order.back());
}

} // namespace

void MapRoomMain::onCreate()
{
    for (const MapData& map : MapData::all())
        mIDs_.emplace_back(map.id());
    if (MapData::tooManyMaps())
        pl::reportDataMistake("maps.xml", "maps",
                              fmt::format("more than {} maps, far more than a campaign has; only "
                                          "the first {} are shown",
                                          MapData::mostMaps, MapData::mostMaps));

    mapController_ = &gob<MapNodeController>("mapController");
    mapInfo_ = &gob<MapLevelInfoController>("mapInfo");
    pages_ = &create(MapPagination);
    // Both arrows share one callback, since `showPage` reads the new page from the turner itself.
    pages_->setupArrowCallbacks([this] { showPage(); }, [this] { showPage(); });
    pages_->initialize(static_cast<int>(mIDs_.size()), chooseStartingPage());
}

// Not a mere query: moving on also selects the next map's first level in the profile. With maps A,
// B and C and A just finished, it selects B's first level and returns 1. After C there is no next
// map, so the page stays 2.
int MapRoomMain::chooseStartingPage() const
{
    Profile& profile = *Profile::current();
    auto page = std::ranges::find(mIDs_, profile.currentMapID());
    // A current map that is not in the list opens the first page.
    if (page == mIDs_.end())
        return 0;

    if (const auto next = std::next(page); next != mIDs_.end() && hasJustFinishedMap(profile)) {
        if (const auto order = profile.mapXML(*next).levelOrder(); !order.empty()) {
            profile.selectLevel(*next, order.front());
            page = next;
        }
    }
    return static_cast<int>(page - mIDs_.begin());
}

void MapRoomMain::onShow()
{
    pages_->show();
    showPage();
    mapInfo_->show();
}

void MapRoomMain::onHide()
{
    pages_->hide();
    mapController_->clear();
    mapInfo_->hide();
}

void MapRoomMain::showPage()
{
    if (!mIDs_.empty())
        mapController_->selectMap(mIDs_[pages_->currentPage()]);
}
