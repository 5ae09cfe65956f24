/*
 * Binds display objects to an element and passes their pointer events on as callbacks. Each switch
 * goes through `forward`, whose hook first updates the binding's button state and tip and then
 * calls the element. A binding's creator is the mouse tool, and the tool's creator is the element.
 */
#include "playloom/tools/plMouseT.h"

#include "playloom/tools/helpers/plTip.h"

PL_DEFINE_CLASS(plClickable);
PL_DEFINE_CLASS(plMouseT);

using Event = platform::PointerEventType;

plMouseT& plElement::mouse()
{
    return getTool<plMouseT>("mouse", -0.51);
}

plClickable& plMouseT::add(plInputTarget target, plName name)
{
    return bind<plClickable>(target, name, "with the mouse");
}

plClickable& plClickable::click()
{
    return forward(Event::click, msg::onClick);
}

plClickable& plClickable::raw()
{
    return forward(Event::mouseDown, msg::onMouseDown).forward(Event::mouseUp, msg::onMouseUp);
}

plClickable& plClickable::move()
{
    return forward(Event::mouseMove, msg::onMouseMove);
}

plClickable& plClickable::hover(bool hand)
{
    // Remembers that this binding turned the hand on, so its release does not turn off one that it
    // never set.
    if (hand && target())
        target()->buttonMode = showsHand_ = true;
    return forward(Event::mouseOver, msg::onMouseOver).forward(Event::mouseOut, msg::onMouseOut);
}

plClickable& plClickable::scroll()
{
    return forward(Event::mouseWheel, msg::onMouseWheel);
}

plClickable& plClickable::tip(std::string text, plTipSettings settings)
{
    if (!tipSettings_) {
        tipText = std::move(text);
        tipSettings_ = settings;
    }
    // The tip needs over, out and move events, so the element receives those callbacks too.
    return hover(true).move();
}

plClickable& plClickable::forward(Event type, const Callback& callback)
{
    // The callback is captured by reference and must outlive the hook, as the `msg` constants do.
    hook(type, [this, &callback](const plInputEvent& event) {
        // A wheel event leaves the last known button state as it was.
        if (event.type != Event::mouseWheel)
            buttonDown_ = event.buttonDown;
        if (tipSettings_)
            updateTip(event.type);
        if (plObject* element = creator()->creator())
            element->callMethod(callback, *this, event);
    });
    return *this;
}

void plClickable::updateTip(Event type)
{
    // Looked up anew at each event, so a move or an out without a shown tip does nothing. The text
    // is read at each mouse-over, so a changed `tipText` shows the next time.
    plTip* const shownTip = link().get<plTip>("tip");
    if (type == Event::mouseOver)
        gob<plTip>("tip").setup(tipText, *tipSettings_);
    else if (type == Event::mouseMove && shownTip)
        shownTip->moveTip();
    else if (type == Event::mouseOut && shownTip)
        shownTip->release();
}

void plClickable::onPreRelease()
{
    if (showsHand_ && target())
        target()->buttonMode = false;
    buttonDown_ = false;
    unbind(*creator());
}
