/*
 * Moves numeric properties of one target over time. prop adds a tween to running_ and subscribes
 * to the host's frames, advance then writes the eased values, and finish reports each end to the
 * tool's element and may release the whole object. running_ holds at most one tween per property
 * name and stays sorted by number, which the searches in advance rely on. A pause marks the
 * running tweens as held, and a resume shifts their start times.
 */
#include "playloom/tools/helpers/plTweenable.h"

#include "platform/Clock.h"
#include "platform/Host.h"
#include "playloom/core/plReplay.h"
#include "playloom/core/plTime.h"
#include "playloom/plElement.h"
#include "playloom/tools/plTweenT.h"

#include <algorithm>
#include <stdexcept>

PL_DEFINE_CLASS(plTweenable);

plTweenable& plTweenable::prop(const plProperty& property, double from, double to, double seconds, plEasing easing)
{
    requireLive();
    if (plReplay::running())
        return *this;
    if (target_.exists() && !property.read(target_))
        pl::fault("the target of tween", name_, "has no property", property.name);

    // A replaced tween counts as finished without an onTweenEnd. Otherwise finished_ could not
    // catch up with started_, which an auto release count of 0 waits for.
    if (drop(property.name))
        ++finished_;
    running_.push_back({.tween = {property, from, to, seconds, easing ? easing : ease::quadInOut},
                        .number = ++started_,
                        .startMs = platform::now()});
    if (!frames_)
        frames_ = platform::Host::current().enterFrame.connect([this] { advance(); });
    // Puts the target at its starting value now instead of on the next frame.
    property.write(target_, from);
    return *this;
}

plTweenable& plTweenable::continueProp(plName property, double to, double seconds)
{
    requireLive();
    if (plReplay::running())
        return *this;
    for (Running& running : running_) {
        plTween& tween = running.tween;
        if (tween.property.name == property) {
            // Goes on from the value the property has now, with the old easing and number. If it
            // can't be read, from equals to.
            tween = {tween.property, tween.property.read(target_).value_or(to), to, seconds, tween.easing};
            // A held tween restarts at the moment its hold began, so that the shift in onResume
            // moves its start to the resume.
            running.startMs = running.heldSinceMs.value_or(platform::now());
        }
    }
    return *this;
}

plTweenable& plTweenable::x(double from, double to, double seconds, plEasing easing)
{
    return prop(standard_->x, from, to, seconds, easing);
}

plTweenable& plTweenable::y(double from, double to, double seconds, plEasing easing)
{
    return prop(standard_->y, from, to, seconds, easing);
}

plTweenable& plTweenable::z(double from, double to, double seconds, plEasing easing)
{
    return prop(standard_->z, from, to, seconds, easing);
}

plTweenable& plTweenable::alpha(double from, double to, double seconds, plEasing easing)
{
    return prop(standard_->alpha, from, to, seconds, easing);
}

plTweenable& plTweenable::rotation(double from, double to, double seconds, plEasing easing)
{
    return prop(standard_->rotation, from, to, seconds, easing);
}

plTweenable& plTweenable::scaleX(double from, double to, double seconds, plEasing easing)
{
    return prop(standard_->scaleX, from, to, seconds, easing);
}

plTweenable& plTweenable::scaleY(double from, double to, double seconds, plEasing easing)
{
    return prop(standard_->scaleY, from, to, seconds, easing);
}

plTweenable& plTweenable::scale(double from, double to, double seconds, plEasing easing)
{
    return scaleX(from, to, seconds, easing).scaleY(from, to, seconds, easing);
}

// A count of 0 means as many as were started, a negative one is ignored, and the first accepted
// count stays.
void plTweenable::autoRelease(int count)
{
    if (autoRelease_)
        log("auto release already set previously on plTweenable");
    else if (count >= 0)
        autoRelease_ = count;
}

void plTweenable::clear()
{
    running_.clear();
    frames_.reset();
}

void plTweenable::requireLive() const
{
    if (released())
        throw std::logic_error("A Tween is being used after it is cleaned up");
}

bool plTweenable::drop(plName property)
{
    return std::erase_if(running_, [property](const Running& other) { return other.tween.property.name == property; });
}

void plTweenable::advance()
{
    // Setters and `onTweenEnd` may start, replace and clear tweens, so the walk goes by their numbers.
    const int newest = started_;
    // With tweens 1, 2 and 3 running, if the end of 1 clears 2 and starts 4, the walk goes on to 3
    // and leaves 4 for the next frame.
    for (int done = 0;;) {
        const auto next = std::ranges::upper_bound(running_, done, {}, &Running::number);
        if (next == running_.end() || next->number > newest)
            break;
        done = next->number;
        if (!next->heldSinceMs)
            advance(*next);
    }
    if (running_.empty())
        frames_.reset();
}

// Takes a copy, because a setter or onTweenEnd may change running_ and leave a reference into it
// dangling.
void plTweenable::advance(Running running)
{
    const plTween& tween = running.tween;
    const double elapsedMs = platform::now() - running.startMs;
    const double durationMs = tween.seconds * 1000;
    if (elapsedMs + plTime::toleranceMs < durationMs) {
        // From 10 to 20 over 2 seconds, a linear tween writes 12.5 after 500 ms. One of 0 seconds
        // goes straight to its end and never divides by zero.
        tween.property.write(target_, tween.from + (tween.to - tween.from) * tween.easing(elapsedMs / durationMs));
        return;
    }
    tween.property.write(target_, tween.to);
    // The setter just called may have cleared or replaced this tween. Its number is then gone, and
    // no end is reported.
    if (std::ranges::binary_search(running_, running.number, {}, &Running::number))
        finish(tween);
}

void plTweenable::finish(const plTween& tween)
{
    // Leaves the list before the message goes out, so that onTweenEnd can start the same property
    // again without replacing this tween.
    drop(tween.property.name);
    ++finished_;
    // Settled before the message, which carries it: a tween started in onTweenEnd does not put off
    // the release.
    const bool autoReleases = autoRelease_ && finished_ == (*autoRelease_ > 0 ? *autoRelease_ : started_);
    if (plElement* element = tool().element())
        element->callMethod(msg::onTweenEnd, {name_, tween.property.name, tween, target_, autoReleases});
    if (autoReleases)
        release();
}

plTweenT& plTweenable::tool() const
{
    return static_cast<plTweenT&>(*creator());
}

// A hold is measured on the update clock, not the display's: the tweens then lose the very ticks that their element
// loses, and go on in step with it however far between two ticks the pause began or ended.
void plTweenable::onPause()
{
    for (Running& running : running_)
        running.heldSinceMs = plTime::lastTickMs();
}

void plTweenable::onResume()
{
    // A tween started at 400, held at 1000 and resumed at 1600 gets the start 1000, so its elapsed
    // time is 600 again. Those started during the pause have no hold and keep their start.
    for (Running& running : running_)
        if (const auto heldSinceMs = std::exchange(running.heldSinceMs, std::nullopt))
            running.startMs += plTime::lastTickMs() - *heldSinceMs;
}

void plTweenable::onRelease()
{
    tool().forget(name_);
    clear();
    target_ = {};
}
