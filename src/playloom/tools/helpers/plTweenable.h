#pragma once

#include "playloom/tools/helpers/Easing.h"
#include "playloom/tools/helpers/plProperty.h"

#include <vector>

class plTweenT;

/// One property on its way from one value to another.
struct plTween {
    plProperty property;
    double from = 0;
    double to = 0;
    double seconds = 0;
    plEasing easing = ease::quadInOut;
};

/// The report of one tween that has reached its end.
struct plTweenEnd {
    /// The tweenable's name.
    plName name;
    plName prop;
    plTween tween;
    plTweenTarget target;
    /// Whether the tweenable is released right after this report.
    bool autoReleases = false;
};

namespace msg {
PL_CALLBACK(onTweenEnd, void(const plTweenEnd& end));
}

/// The tweens of one target, at most one for each property. They advance with the display frames, and only a pause of
/// the tweenable itself holds them, for as long as the update clock's ticks in between. When the target is gone they
/// write nothing, and still report their ends.
class plTweenable : public plObject {
    PL_DECLARE_CLASS(plTweenable, plObject);

public:
    /// Writes `from` at once. It replaces a running tween of the property, whose end is then not reported.
    /// Throws after the release.
    Self& prop(const plProperty& property, double from, double to, double seconds = 1,
               plEasing easing = ease::quadInOut);
    /// Sends the running tween of that name, if there is one, from where it is to another end.
    Self& continueProp(plName property, double to, double seconds = 1);

    /// For targets that have such a field, or such a getter and setter, as scene nodes do.
    Self& x(double from, double to, double seconds = 1, plEasing easing = ease::quadInOut);
    Self& y(double from, double to, double seconds = 1, plEasing easing = ease::quadInOut);
    Self& z(double from, double to, double seconds = 1, plEasing easing = ease::quadInOut);
    Self& alpha(double from, double to, double seconds = 1, plEasing easing = ease::quadInOut);
    Self& rotation(double from, double to, double seconds = 1, plEasing easing = ease::quadInOut);
    Self& scaleX(double from, double to, double seconds = 1, plEasing easing = ease::quadInOut);
    Self& scaleY(double from, double to, double seconds = 1, plEasing easing = ease::quadInOut);
    /// Two tweens, so two ends: "scaleX", then "scaleY".
    Self& scale(double from, double to, double seconds = 1, plEasing easing = ease::quadInOut);

    /// Releases the tweenable once `count` tweens have finished or, with 0, all that were started.
    void autoRelease(int count = 0);
    /// Stops every tween where it is. They are not reported and do not count as finished.
    void clear();

    plName name() const { return name_; }
    const plTweenTarget& target() const { return target_; }
    bool isTweening() const { return started_ != finished_; }

private:
    friend class plTweenT;

    struct Running {
        plTween tween;
        /// Which of the started tweens it is, from 1.
        int number = 0;
        double startMs = 0;
        std::optional<double> heldSinceMs;
    };

    plTweenT& tool() const;
    void requireLive() const;
    /// Answers whether the property had a running tween.
    bool drop(plName property);
    void advance();
    void advance(Running running);
    void finish(const plTween& tween);

    void onPause() override;
    void onResume() override;
    void onRelease() override;

    plName name_;
    plTweenTarget target_;
    const plStandardProperties* standard_ = nullptr;
    std::vector<Running> running_;
    int started_ = 0;
    int finished_ = 0;
    std::optional<int> autoRelease_;
    platform::Subscription frames_;
};
