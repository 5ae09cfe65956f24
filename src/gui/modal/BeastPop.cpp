#include "gui/modal/BeastPop.h"

#include "game/utils/NumberUtils.h"
#include "gui/game/HUDMessages.h"

PL_DEFINE_CLASS(BeastPop);

namespace {

// From the card's centre.
constexpr Widget::Point exitCorner{320, -264};
/// High enough for its descenders to clear the portrait.
constexpr double titleTop = -270;

} // namespace

void BeastPop::onCreate()
{
    buildNewsCard(exitCorner);
    sheet_ = &create<EnemySheet>().setup(face(), {.titleTop = titleTop, .figure = NumberUtils::formatNumber});
}

void BeastPop::interaction(const plInputBinding&, const plInputEvent&)
{
    shout(msg::ShowNextBeastPop);
}
