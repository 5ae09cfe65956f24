#include "playloom/tools/helpers/plPendingCall.h"

PL_DEFINE_CLASS(plPendingCall);
PL_DEFINE_CLASS(plTimeAction);
PL_DEFINE_CLASS(plFrameAction);

void plPendingCall::setup(double count, plCall call)
{
    remaining_ = count;
    call_ = std::move(call);
    $activate("loop");
}

void plPendingCall::cancel(plMethodId method)
{
    if (call_.method == method)
        release();
}

void plPendingCall::perform()
{
    // The method may cancel this very call, which must not pull its arguments from under it.
    const auto invoke = std::move(call_.invoke);
    plObject& element = *creator()->creator();
    if (element.answers())
        invoke(element, call_.method);
}

void plPendingCall::$loop_onUpdate()
{
    remaining_ -= step();
    if (remaining_ > plTime::toleranceMs)
        return;
    perform();
    release();
}

void plPendingCall::onRecycle()
{
    remaining_ = 0;
    call_ = {};
}
