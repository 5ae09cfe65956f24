/*
 * Runs one state's methods on its element. activate looks the state up, takes tickets on the
 * clocks it has methods for and then reports the entry. The stay ends through deactivate or
 * sendRelease, or is parked with its tickets held until unpark or discard. current_ is true
 * between entry and exit, and relay drops events outside that time.
 */
#include "playloom/tools/helpers/plState.h"

#include "playloom/core/plTime.h"

PL_DEFINE_CLASS(plState);

void plState::activate(plObject& element, plName name, bool held)
{
    name_ = name;
    element_ = &element;
    current_ = true;
    methods_ = element.methods().findState(name);
    if (methods_) {
        if (const auto method = methods_->find(msg::onUpdate))
            update_ = plTime::addUpdate({&element, method});
        if (const auto method = methods_->find(msg::onLateUpdate))
            lateUpdate_ = plTime::addLateUpdate({&element, method});
        if (const auto method = methods_->find(msg::onFixedUpdate))
            fixedUpdate_ = plTime::addFixedUpdate({&element, method});
        hold(held);
    } else {
        // methods_ is null here, so callBack does nothing for this state, though the element still
        // gets onStateChange.
        pl::fault(element.className(), "has no state", name);
    }
    element.callMethod(msg::onStateChange, name);
    callBack(msg::onEnter);
}

void plState::deactivate()
{
    current_ = false;
    leaveClocks();
    // Has to precede release, because onRecycle clears the element and the methods that callBack
    // needs.
    callBack(msg::onExit);
    release();
}

void plState::park()
{
    current_ = false;
    hold(true);
    callBack(msg::onExit);
}

void plState::unpark(bool held)
{
    current_ = true;
    hold(held);
    element_->callMethod(msg::onStateChange, name_);
    callBack(msg::onEnter);
}

void plState::discard()
{
    leaveClocks();
    release();
}

void plState::sendRelease()
{
    current_ = false;
    leaveClocks();
    callBack(msg::onRelease);
    release();
}

void plState::hold(bool held)
{
    plTime::holdUpdate(update_, held);
    plTime::holdLateUpdate(lateUpdate_, held);
    plTime::holdFixedUpdate(fixedUpdate_, held);
}

void plState::leaveClocks()
{
    // The exchange empties the ticket, so a second call, as from onRecycle after deactivate,
    // removes nothing twice.
    if (update_ != plTicket{})
        plTime::removeUpdate(std::exchange(update_, {}));
    if (lateUpdate_ != plTicket{})
        plTime::removeLateUpdate(std::exchange(lateUpdate_, {}));
    if (fixedUpdate_ != plTicket{})
        plTime::removeFixedUpdate(std::exchange(fixedUpdate_, {}));
}

void plState::onRecycle()
{
    current_ = false;
    leaveClocks();
    name_ = {};
    element_ = nullptr;
    methods_ = nullptr;
}
