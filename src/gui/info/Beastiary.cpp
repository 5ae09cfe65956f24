/*
 * Shows one page of enemy icons at a time and holds the card of the enemy selected. The arrows'
 * callbacks and onShow lead to changePage, which clears the old icons and card before it creates
 * new ones. A tapped icon shouts its selection, which arrives at onSelectBeast.
 */
#include "gui/info/Beastiary.h"

#include "gui/PageTurner.h"
#include "gui/info/BeastiaryInfoPop.h"
#include "gui/info/BeastiarySelector.h"
#include "gui/maproom/TopOffset.h"

PL_DEFINE_CLASS(Beastiary);

namespace {

constexpr Widget::Point panelCorner{150, 190};

// Icons that the data gives no place stand in a row.
constexpr double flowStartX = 230;
constexpr double flowGap = 20;

} // namespace

void Beastiary::onCreate()
{
    listen();
    page_ = &create(BeastiaryPagination);
    page_->setupArrowCallbacks([this] { changePage(); }, [this] { changePage(); });
    page_->initialize(BeastData::pageCount());

    panel_ = &picture("beastiary", "pannel_full").at(panelCorner.x, panelCorner.y);
    topOffset::apply(*panel_);
}

void Beastiary::onShow()
{
    page_->show();
    panel_->attach(layer::hs_gui_back);
    changePage();
}

void Beastiary::onHide()
{
    page_->hide();
    clearPage();
    panel_->detach();
}

void Beastiary::changePage()
{
    clearPage();
    double flowX = flowStartX;
    for (const BeastData& beast : BeastData::onPage(page_->currentPage())) {
        auto& icon = create<BeastiarySelector>();
        if (const auto place = beast.iconPlace()) {
            icon.setupFromXMLPos(beast, *place);
        } else {
            icon.setup(beast, flowX);
            // Only icons without a place advance the row: after one 100 wide at 230, the next
            // stands at 350.
            flowX += icon.getWidth() + flowGap;
        }
    }
}

void Beastiary::clearPage()
{
    releaseCreatedObjects(BeastiarySelector::Class);
    if (beastiaryInfoPop_)
        beastiaryInfoPop_->release();
}

void Beastiary::onSelectBeast(std::string_view enemyID, int iconX, const BeastData& beast)
{
    playTapSound();
    if (beastiaryInfoPop_) {
        if (beastiaryInfoPop_->id() == enemyID)
            return;
        // The old card shrinks and releases itself, so the handle can move on to the new one at
        // once.
        beastiaryInfoPop_->onHide();
    }
    beastiaryInfoPop_ = create<BeastiaryInfoPop>();
    beastiaryInfoPop_->setup(enemyID, iconX, beast);
}
