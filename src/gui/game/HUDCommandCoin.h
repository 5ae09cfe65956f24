#pragma once

#include "gui/game/Gauge.h"
#include "gui/game/HUDMessages.h"

/// The footer's big coin: the command points at hand, in a ring that fills with the experience toward the next.
class HUDCommandCoin : public Widget {
    PL_DECLARE_CLASS(HUDCommandCoin, Widget);

public:
    static constexpr Point centre{1350, 1280};

private:
    void onCreate() override;
    PL_METHOD(void, onShowCoin)() { setAlpha(1); }
    PL_METHOD(void, onHideCoin)() { setAlpha(0); }
    PL_METHOD(void, onUpdateCommandPoints)();
    PL_METHOD(void, onUpdateXP)(double fractionOfNextPoint);
    PL_METHOD(void, onNoCP)() { flash("ui03", "noCP"); }
    PL_METHOD(void, onLevelUpCP)() { flash("ui04", "gainCP"); }

    void setAlpha(double alpha);
    void flash(std::string_view atlas, std::string_view framePrefix);

    lmGpuTextNode* figure_ = nullptr;
    Gauge* ring_ = nullptr;
};
