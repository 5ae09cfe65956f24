#pragma once

#include "core/ui/Widget.h"
#include "game/Messages.h"

/// One slot of the footer's lower row. It shows the selected squad's unit of its own index, and a tap switches that on
/// or off, on which a coin with the unit's cost flies between the command coin and the slot.
class HUDUnit : public Widget {
    PL_DECLARE_CLASS(HUDUnit, Widget);

public:
    HUDUnit& setup(int index);

private:
    void onShow() override;
    void onHide() override;
    /// A coin in flight lands after the resume.
    void onPause() override;
    void onResume() override;
    void interaction(const plInputBinding&, const plInputEvent&) override { shout(msg::ToggleUnit, index_); }

    PL_METHOD(void, onPausePlay)() { pause(); }
    PL_METHOD(void, onResumePlay)() { resume(); }
    PL_METHOD(void, onClearUnitBar)() { $activate("unavailable"); }
    PL_METHOD(void, onUnitAvailable)(Unit& unit);
    PL_METHOD(void, onUnitCommandSetup)(Unit& unit, std::string_view icon);
    PL_METHOD(void, onUnitCommandUpdated)(Unit& unit, std::string_view icon);
    PL_METHOD(void, onUnitSelected)(Unit& unit) { showSelector(unit, true); }
    PL_METHOD(void, onUnitDeselected)(Unit& unit) { showSelector(unit, false); }
    PL_METHOD(void, onUnitRecharge)(Unit& unit, double totalMs) { onUnitRechargeUpdated(unit, 0, totalMs); }
    PL_METHOD(void, onUnitRechargeUpdated)(Unit& unit, double elapsedMs, double totalMs);
    PL_METHOD(void, onUnitRecharged)(Unit& unit);

    PL_METHOD(void, $unavailable_onEnter)();
    PL_METHOD(void, $available_onEnter)();
    PL_METHOD(void, $available_onExit)();

    void buildSlot(lmGpuSceneNode& tab);
    /// Puts a coin with room for the cost into `holder`, and answers the figure.
    lmGpuTextNode& buildCoin(lmGpuSceneNode& holder, std::string_view frame, const Lettering& lettering, double alpha);

    bool isMine(const Unit& unit) const;
    void showSwitch(const Squad& squad, bool on);
    void showFeedback(const Squad& squad, bool on);
    void showSelector(const Unit& unit, bool selected);

    Point coinHome() const;
    void stopCoin();
    plTweenable& flyCoin(Point from, Point to);
    void coinIn();
    void coinOut();

    int index_ = 0;
    Control slot_;
    lmShapeNode* hitSquare_ = nullptr;
    lmGpuSceneNode* selector_ = nullptr;
    lmGpuSceneNode* iconHolder_ = nullptr;
    lmGpuAnimatedSpriteNode* feedback_ = nullptr;
    lmGpuTextNode* restingCost_ = nullptr;
    /// The unit's icon and the binding of the hit square, while the slot is available.
    Control unit_;

    lmGpuSceneNode* coin_ = nullptr;
    lmGpuTextNode* coinCost_ = nullptr;
    plTweenable* coinTween_ = nullptr;
};
