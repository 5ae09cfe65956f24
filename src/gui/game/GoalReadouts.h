#pragma once

#include "core/ui/Widget.h"
#include "game/Messages.h"

/// One line of the navigation bar's readout panel: a medal's title, then the progress over the goal.
class GoalReadout : public Widget {
    PL_DECLARE_CLASS(GoalReadout, Widget);

public:
    /// Of a line's boxes.
    struct Widths {
        double title;
        double figures;
    };

protected:
    /// Lines count from the top.
    void buildLine(int line, std::string_view title, Widths widths);
    void showProgress(std::string_view progress, std::string_view goal);
    void showCount(int count, int goal);
    void setUrgent(bool urgent);

private:
    lmGpuTextNode* figures_ = nullptr;
};

class HUDKills : public GoalReadout {
    PL_DECLARE_CLASS(HUDKills, GoalReadout);

private:
    void onCreate() override;
    PL_METHOD(void, onUpdateKillCount)(int kills) { showCount(kills, goal_); }

    int goal_ = 0;
};

class HUDLoot : public GoalReadout {
    PL_DECLARE_CLASS(HUDLoot, GoalReadout);

private:
    void onCreate() override;
    PL_METHOD(void, onUpdateLootAmount)(int loot) { showCount(loot, goal_); }

    int goal_ = 0;
};

/// Also the battle's clock: it keeps the player's `gameTime`, and counts the last seconds before the goal aloud.
class HUDTimer : public GoalReadout {
    PL_DECLARE_CLASS(HUDTimer, GoalReadout);

private:
    void onCreate() override;
    PL_METHOD(void, onSetupPlay)();
    PL_METHOD(void, onStartPlay)();
    PL_METHOD(void, onPausePlay)() { state().pause(); }
    PL_METHOD(void, onResumePlay)() { state().resume(); }
    PL_METHOD(void, onTutorialTimerStop)() { frozen_ = true; }
    PL_METHOD(void, onTutorialTimerResume)() { frozen_ = false; }
    PL_METHOD(void, $timer_onUpdate)();

    void showTime();
    void countDown();

    int goalSeconds_ = 0;
    int wholeSeconds_ = 0;
    bool frozen_ = false;
};
