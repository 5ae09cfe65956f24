/*
 * Turns each delayed call into a pending object that this tool creates, timed in milliseconds or
 * in ticks, and goes through those objects to cancel or release them. While a replay runs, calls
 * are neither scheduled nor dropped.
 */
#include "playloom/tools/plActionT.h"

#include "playloom/core/plReplay.h"
#include "playloom/tools/helpers/plPendingCall.h"

PL_DEFINE_CLASS(plActionT);

plActionT& plElement::action()
{
    return getTool<plActionT>("action", -0.13);
}

void plActionT::cancel(plMethodId method)
{
    if (plReplay::running())
        return;
    // The unchecked cast holds only as long as this tool creates nothing but pending calls.
    for (plObject* pending : createdObjects())
        static_cast<plPendingCall*>(pending)->cancel(method);
}

void plActionT::clear()
{
    if (plReplay::running())
        return;
    releaseCreatedObjects(plTimeAction::Class);
    releaseCreatedObjects(plFrameAction::Class);
}

void plActionT::delayByTime(double milliseconds, const plClass& methodOwner, plCall call)
{
    if (elementIs(methodOwner))
        create<plTimeAction>().setup(milliseconds, std::move(call));
}

void plActionT::delayByTicks(double ticks, const plClass& methodOwner, plCall call)
{
    if (elementIs(methodOwner))
        create<plFrameAction>().setup(ticks, std::move(call));
}

// The bound call later casts the element to the method's class unchecked, so a misfit has to be
// refused here.
bool plActionT::elementIs(const plClass& methodOwner) const
{
    if (released() || plReplay::running())
        return false;
    const bool fits = element()->type().derivesFrom(methodOwner);
    if (!fits)
        pl::fault(element()->className(), "cannot delay a method of", methodOwner.name());
    return fits;
}
