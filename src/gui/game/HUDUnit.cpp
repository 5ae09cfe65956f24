/*
 * Runs one unit slot as a small state machine, "unavailable" or "available", and animates the coin
 * that travels between it and the command coin. `setup` builds everything once; entering
 * "available" fills in the icon, cost and binding from the current squad, and leaving it releases
 * the icon and the binding. A tap only shouts the toggle: the visible switch follows when the
 * unit's command message comes back. Flights use a tween for the movement and a delayed action for
 * the landing, and `stopCoin` clears both together.
 */
#include "gui/game/HUDUnit.h"

#include "game/player/Squad.h"
#include "game/player/Unit.h"
#include "gui/game/HUDCommandCoin.h"

PL_DEFINE_CLASS(HUDUnit);

namespace {

constexpr double firstSlotX = 300;
constexpr double slotGap = 18;
constexpr double bottomMargin = 24;

// From the slot's centre.
constexpr double selectorY = -66;
constexpr double tabY = -4;
constexpr Widget::Point coinCentre{40, 40};

// From a coin's centre.
constexpr auto costBox = Widget::boxAround({0, -8}, {72, 44});
constexpr auto captionBox = Widget::boxAround({0, 16}, {72, 28});

constexpr auto restingLettering = Lettering(30, ink::light);
constexpr auto flyingLettering = Lettering(30).bold();
constexpr double captionSize = 16;
constexpr double restingAlpha = 0.8;

constexpr double flightSeconds = 0.25;
// Comes to 0.1875 s, so the coin reaches its full size before the fade of 0.25 s is over.
constexpr double burstSeconds = flightSeconds * 0.75;
constexpr double burstScale = 2;

} // namespace

HUDUnit& HUDUnit::setup(int index)
{
    listen();
    index_ = index;
    buildSlot(picture("ui01", "tab_unit"));
    coin_ = &scene().createGpuTransformNode({});
    coinCost_ = &buildCoin(*coin_, "unit_cp_on", flyingLettering, 1);
    coinTween_ = &tween().add(*coin_, "coin");
    // Comes last because entering the state touches the slot, the selector, the coin and its
    // tween.
    $activate("unavailable");
    return *this;
}

void HUDUnit::buildSlot(lmGpuSceneNode& tab)
{
    const Size size{tab.width(), tab.height()};
    // With a tab 100 wide the slots lie 118 apart, which centres slot 2 at x 536.
    slot_ =
        pane().at(firstSlotX + index_ * (size.width + slotGap), Scene::SCENE_HEIGHT - size.height / 2 - bottomMargin);
    hitSquare_ = &hitArea({size.width, size.width}).center().attach(*slot_.input);

    selector_ = &picture("ui01", "selector_unit").center().setY(selectorY).attach(*slot_.art);
    tab.center().setY(tabY).attach(*slot_.art);
    iconHolder_ = &scene().createGpuTransformNode({}).attach(*slot_.art);
    feedback_ = &looks("ui01", {{"cooldown", "unit_cooldown"},
                                {"autoOn", "unit_auto_active"},
                                {"autoOff", "unit_auto_inactive"},
                                {"manualOn", "unit_manual_active"},
                                {"manualOff", "unit_manual_inactive"}});
    feedback_->smooth().center().attach(*slot_.art);

    auto& coinBack = scene().createGpuTransformNode({}).at(coinCentre.x, coinCentre.y).attach(*slot_.art);
    restingCost_ = &buildCoin(coinBack, "unit_cp_off", restingLettering, restingAlpha);
}

lmGpuTextNode& HUDUnit::buildCoin(lmGpuSceneNode& holder, std::string_view frame, const Lettering& lettering,
                                  double alpha)
{
    picture("ui01", frame).smooth().center().attach(holder);
    text("CP", captionBox, Lettering(captionSize, lettering.style().color)).setAlpha(alpha).attach(holder);
    return text("", costBox, lettering).setAlpha(alpha).attach(holder);
}

void HUDUnit::onShow()
{
    slot_.attach(layer::gui, layer::input);
    coin_->attach(layer::gui_front);
}

void HUDUnit::onHide()
{
    slot_.detach();
    coin_->detach();
}

void HUDUnit::$unavailable_onEnter()
{
    // Stops the flight before hiding the coin, or its alpha tween could make the coin visible
    // again.
    stopCoin();
    slot_.art->setAlpha(0);
    coin_->setAlpha(0);
    selector_->setAlpha(0);
}

void HUDUnit::$available_onEnter()
{
    // Needs a current squad; `onUnitAvailable` has matched the unit's squad against it before
    // activating.
    const Squad& squad = *globals().get(key::currentSquad);
    const SquadData& data = squad.sxml();
    // Without a loaded icon the slot still gets its binding and its cost.
    if (auto* icon = pictureIfLoaded(data.atlasSymbols(), data.command(Squad::squadCommandID).unitIcon()))
        unit_.art = icon->center().attach(*iconHolder_);
    unit_.binding = bind(*hitSquare_, "button", index_);

    const std::string cost = std::to_string(squad.unitCommandPointCost());
    restingCost_->setText(cost);
    coinCost_->setText(cost);
    slot_.art->setAlpha(1);
}

void HUDUnit::$available_onExit()
{
    // Lets go of the binding as well as the icon, so the slot takes no taps until it is available
    // again.
    unit_.release();
}

void HUDUnit::onUnitAvailable(Unit& unit)
{
    if (isMine(unit))
        $activate("available");
}

void HUDUnit::onPause()
{
    feedback_->pause();
    action().pause();
    tween().pause();
}

void HUDUnit::onResume()
{
    feedback_->resume();
    action().resume();
    tween().resume();
}

void HUDUnit::onUnitCommandSetup(Unit& unit, std::string_view icon)
{
    // An earlier `coinOut` may have left the coin enlarged.
    coin_->setScale(1);
    if (!isMine(unit))
        return;
    const bool on = icon != Unit::offIcon;
    showSwitch(unit.squad(), on);
    // Setup places the coin without a flight: visible at the slot when on, transparent at the
    // command coin when off.
    const Point place = on ? coinHome() : HUDCommandCoin::centre;
    coin_->at(place.x, place.y).setAlpha(on ? 1 : 0);
}

void HUDUnit::onUnitCommandUpdated(Unit& unit, std::string_view icon)
{
    coin_->setScale(1);
    if (!isMine(unit))
        return;
    const bool on = icon != Unit::offIcon;
    playTapSound();
    // Must come before `flyCoin` and the delayed landing, because it clears the tween and the
    // actions. It also ends an earlier flight, so quick taps don't land twice.
    showSwitch(unit.squad(), on);
    if (on) {
        flyCoin(HUDCommandCoin::centre, coinHome()).alpha(0, 1, flightSeconds, ease::strongOut);
        action().delayS(flightSeconds, &Self::coinIn);
    } else {
        // The coin keeps its alpha on the way back and fades only in `coinOut`, once it has
        // arrived.
        flyCoin(coinHome(), HUDCommandCoin::centre);
        action().delayS(flightSeconds, &Self::coinOut);
    }
}

void HUDUnit::onUnitRechargeUpdated(Unit& unit, double elapsedMs, double totalMs)
{
    // The check keeps the division from a zero total. At 1500 of 6000 ms the animation is given
    // 0.25 as its progress.
    if (isMine(unit) && totalMs > 0)
        feedback_->playForDuration("cooldown", totalMs, elapsedMs / totalMs);
}

void HUDUnit::onUnitRecharged(Unit& unit)
{
    if (isMine(unit))
        showFeedback(unit.squad(), unit.switchedOn());
}

bool HUDUnit::isMine(const Unit& unit) const
{
    // Both tests are needed, since the slot stands for an index within whichever squad is selected
    // at the moment.
    return unit.unitid() == index_ && &unit.squad() == globals().get(key::currentSquad);
}

void HUDUnit::showSwitch(const Squad& squad, bool on)
{
    stopCoin();
    showFeedback(squad, on);
    iconHolder_->setAlpha(on ? 1 : 0);
}

void HUDUnit::showFeedback(const Squad& squad, bool on)
{
    if (squad.isAuto())
        feedback_->gotoAndStop(on ? plName("autoOn") : plName("autoOff"));
    else
        feedback_->gotoAndStop(on ? plName("manualOn") : plName("manualOff"));
}

void HUDUnit::showSelector(const Unit& unit, bool selected)
{
    if (isMine(unit))
        selector_->setAlpha(selected ? 1 : 0);
}

Widget::Point HUDUnit::coinHome() const
{
    // The coin hangs on a layer of its own, not on the slot, so the slot's position is added: a
    // slot at x 536 gives 576.
    return {slot_.art->x() + coinCentre.x, slot_.art->y() + coinCentre.y};
}

void HUDUnit::stopCoin()
{
    action().clear();
    coinTween_->clear();
}

plTweenable& HUDUnit::flyCoin(Point from, Point to)
{
    return coinTween_->x(from.x, to.x, flightSeconds, ease::quadOut).y(from.y, to.y, flightSeconds);
}

void HUDUnit::coinIn()
{
    sound().play("Squad_drop_pos", false, soundLayer::ui);
    coin_->setScale(1);
}

void HUDUnit::coinOut()
{
    sound().play("Level_Select", false, soundLayer::ui);
    // Starts from the current alpha, because an interrupted flight in may have left the coin
    // partly transparent.
    coinTween_->alpha(coin_->alpha(), 0, flightSeconds, ease::strongOut);
    coinTween_->scale(1, burstScale, burstSeconds, ease::backOut);
}
