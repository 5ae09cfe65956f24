/*
 * Shouts the stored sub-triggers at its element's x while a play head runs, and releases itself
 * once none are left.
 */
#include "game/gobs/Timeline.h"

#include "game/level/LevelElement.h"

PL_DEFINE_CLASS(Timeline);

namespace {
constexpr double unitsPerSecond = 2;
}

void Timeline::spawn()
{
    if (!pending_.empty())
        $activate("slide");
}

void Timeline::$slide_onUpdate()
{
    playHead_ += plTime::deltaTS() * unitsPerSecond;
    // The back holds the smallest x. At 2 units a second, one at x 4 waits 2 seconds plus the
    // tolerance.
    while (!pending_.empty() && playHead_ - pending_.back().x > Trigger::headTolerance) {
        const Trigger due = std::move(pending_.back());
        pending_.pop_back();
        shout(msg::TriggerLevelElementAt, due, element().x);
    }
    if (pending_.empty())
        release();
}

void Timeline::onPause()
{
    state().pause();
}

void Timeline::onResume()
{
    state().resume();
}

void Timeline::onRecycle()
{
    pending_.clear();
    playHead_ = 0;
}
