#pragma once

#include "playloom/plTool.h"
#include "playloom/tools/helpers/plTweenable.h"

/// Eases the numbers of any object over time, and calls its element's `onTweenEnd` as each arrives:
///
///     tween().add(card, "in").scale(0, 1, 0.3, ease::backOut).alpha(0, 1, 0.3);
///
/// Tweens end with the element. Pausing the tool holds those that run, and resuming it lets them go on; pausing only
/// the element does not.
class plTweenT : public plTool {
    PL_DECLARE_CLASS(plTweenT, plTool);

public:
    /// Without a name, a display object lends its own. A name that is taken is logged and stays with its first holder.
    template <class Target>
    plTweenable& add(Target& target, plName name = {})
    {
        return add(target, plStandardProperties::of<Target>(), name);
    }

    plTweenable* get(plName name) const;
    /// Releases every tweenable.
    void clear() { releaseCreatedObjects(); }

private:
    friend class plTweenable;

    plTweenable& add(const plTweenTarget& target, const plStandardProperties& standard, plName name);
    void forget(plName name);
    void onPause() override { whisper(msg::pause); }
    void onResume() override { whisper(msg::resume); }

    std::vector<plTweenable*> named_;
};
