/*
 * Turns pointer events on a bound target into callbacks on the element. `add` makes the binding,
 * and each switch hooks its event types through `forward`, which answers the binding so that
 * switches can be chained.
 */
#include "playloom/tools/plTouchT.h"

#include "playloom/plElement.h"

PL_DEFINE_CLASS(plTouchable);
PL_DEFINE_CLASS(plTouchT);

using enum platform::PointerEventType;

plTouchT& plElement::touch()
{
    return getTool<plTouchT>("touch", -0.5);
}

plTouchable& plTouchT::add(plInputTarget target, plName name)
{
    return bind<plTouchable>(target, name, "for touch");
}

plTouchable& plTouchable::tap()
{
    return forward(touchTap, msg::onTap);
}

plTouchable& plTouchable::touch()
{
    return forward(touchBegin, msg::onTouchBegin).forward(touchEnd, msg::onTouchEnd);
}

plTouchable& plTouchable::move()
{
    return forward(touchMove, msg::onTouchMove);
}

plTouchable& plTouchable::roll()
{
    return forward(touchOver, msg::onTouchOver).forward(touchOut, msg::onTouchOut);
}

plTouchable& plTouchable::forward(platform::PointerEventType type, const Callback& callback)
{
    // The callback is captured by reference and must outlive the hook, as the ones from `msg` do.
    hook(type, [this, &callback](const plInputEvent& event) {
        // The binding's creator is the tool, and the tool's creator is the element.
        if (plObject* element = creator()->creator())
            element->callMethod(callback, *this, event);
    });
    return *this;
}
