#pragma once

#include "playloom/plElement.h"

/// One delayed call of an action tool. It counts down, calls the tool's element and releases itself.
class plPendingCall : public plElement, public IRecyclable {
    PL_DECLARE_CLASS(plPendingCall, plElement);

public:
    void setup(double count, plCall call);
    void cancel(plMethodId method);

private:
    /// How much one tick takes off the count.
    virtual double step() const = 0;
    void perform();

    PL_METHOD(void, $loop_onUpdate)();
    void onPause() override { state().pause(); }
    void onResume() override { state().resume(); }
    void onRecycle() override;

    double remaining_ = 0;
    plCall call_;
};

class plTimeAction final : public plPendingCall {
    PL_DECLARE_CLASS(plTimeAction, plPendingCall);

private:
    double step() const override { return plTime::deltaT(); }
};

class plFrameAction final : public plPendingCall {
    PL_DECLARE_CLASS(plFrameAction, plPendingCall);

private:
    double step() const override { return 1; }
};
