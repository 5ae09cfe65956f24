/*
 * Grows a card for one enemy from nothing and shrinks it away again. onCreate builds it at scale
 * zero, setup fills, places and opens it, and onHide starts the closing that onTweenEnd completes.
 */
#include "gui/info/BeastiaryInfoPop.h"

#include "core/profile/Profile.h"
#include "gui/info/EnemySheet.h"
#include "gui/maproom/TopOffset.h"

PL_DEFINE_CLASS(BeastiaryInfoPop);

namespace {

constexpr Widget::Point leftCentre{560, 460};
constexpr Widget::Point rightCentre{1480, 460};
constexpr double scaleSeconds = 0.5;

// From the card's centre.
constexpr Widget::Point exitCorner{320, -264};
constexpr Widget::Size exitSize{92, 84};
constexpr EnemySheet::Style sheetStyle{
    .titleTop = -258, .titlePoints = 48, .figure = [](double value) { return pl::toText(value); }};

} // namespace

void BeastiaryInfoPop::onCreate()
{
    card_ = pane();
    tween().add(card_.art->setScale(0), "card");
    picture("Popup", "PopUp_Background").center().attach(*card_.art);
    button("exit", picture("Popup", "PopUp_exit"), exitSize).at(exitCorner).attach(card_);
}

void BeastiaryInfoPop::setup(std::string_view enemyId, int iconX, const BeastData& beast)
{
    id_ = enemyId;
    auto& sheet = gob<EnemySheet>("sheet").setup(*card_.art, sheetStyle);
    if (Profile::current()->beastSeen(id_))
        sheet.describe(id_);
    else
        sheet.conceal(id_);

    const Point centre = beast.cardCentre().value_or(iconX <= Scene::SCENE_WIDTH / 2 ? rightCentre : leftCentre);
    topOffset::apply(card_.at(centre)).attach(layer::hs_gui_front, layer::hs_input_pop);
    log(card_.input->x() + exitCorner.x, card_.input->y() + exitCorner.y);
    tween().get("card")->scale(0, 1, scaleSeconds, ease::strongOut);
}

void BeastiaryInfoPop::onHide()
{
    // A second call while the card is closing must not start the shrinking again.
    if (std::exchange(hiding_, true))
        return;
    card_.input->detach();
    tween().get("card")->scale(card_.art->scaleX(), 0, scaleSeconds);
}

void BeastiaryInfoPop::onTweenEnd()
{
    // While the card opens, hiding_ is false and the test stops before it touches cleanUp_. While
    // it closes, the first tween to end sets cleanUp_ and the second releases the card.
    if (hiding_ && std::exchange(cleanUp_, true))
        release();
}
