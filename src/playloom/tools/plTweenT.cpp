/*
 * Makes an element's tweenables and indexes them by name. One whose name is taken is still created
 * and answered, but stays out of the index.
 */
#include "playloom/tools/plTweenT.h"

#include "playloom/plElement.h"

#include <algorithm>

PL_DEFINE_CLASS(plTweenT);

plTweenT& plElement::tween()
{
    return getTool<plTweenT>("tween", -0.52);
}

plTweenable& plTweenT::add(const plTweenTarget& target, const plStandardProperties& standard, plName name)
{
    if (const auto* displayObject = target.as<platform::DisplayObject>(); displayObject && name.empty())
        name = plName::intern(displayObject->name);

    auto& tweenable = create<plTweenable>();
    tweenable.name_ = name;
    tweenable.target_ = target;
    // Only the address is kept, so `standard` must outlive the tweenable.
    tweenable.standard_ = &standard;
    if (get(name))
        log("duplicate plTweenable name:", name);
    else
        named_.push_back(&tweenable);
    return tweenable;
}

plTweenable* plTweenT::get(plName name) const
{
    const auto found = std::ranges::find(named_, name, &plTweenable::name);
    return found != named_.end() ? *found : nullptr;
}

void plTweenT::forget(plName name)
{
    // For an unknown name `get` answers null, which `named_` never holds, so nothing is erased.
    std::erase(named_, get(name));
}
