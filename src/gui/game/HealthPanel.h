#pragma once

#include "game/Messages.h"
#include "gui/game/Gauge.h"

/// The navigation bar's panel with a fortress's health, as a bar and in figures.
class HealthPanel : public Widget {
    PL_DECLARE_CLASS(HealthPanel, Widget);

protected:
    static constexpr double fullPercent = 100;

    void buildPanel(platform::Color figureInk);
    /// Its frame is the health in percent.
    Gauge& bar() const { return *bar_; }
    void showFigures(int health, int maxHealth);

private:
    Gauge* bar_ = nullptr;
    lmGpuTextNode* health_ = nullptr;
    lmGpuTextNode* maxHealth_ = nullptr;
};

/// Follows the fortress through a battle.
class HUDHealthBar : public HealthPanel {
    PL_DECLARE_CLASS(HUDHealthBar, HealthPanel);

private:
    void onCreate() override;
    PL_METHOD(void, onUpdateHealth)(double percent);
    PL_METHOD(void, onUpdateHealthWithValues)(double health, double maxHealth);
};
