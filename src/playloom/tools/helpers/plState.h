#pragma once

#include "playloom/plObject.h"

/// One stay of an element in one state. It joins only those clocks for which the state has a method.
class plState : public plObject, public IRecyclable {
    PL_DECLARE_CLASS(plState, plObject);

public:
    plName name() const { return name_; }

private:
    friend class plStatesT;

    /// A state entered while its tool is paused is held from the start.
    void activate(plObject& element, plName name, bool held);
    void restart() { callBack(msg::onReactivate); }
    void deactivate();
    void sendRelease();
    /// Leaves the state, and keeps its places on the clocks held for `unpark`.
    void park();
    void unpark(bool held);
    /// Ends a parked state, whose `onExit` ran when it was parked.
    void discard();

    template <class... Parameters>
    void relay(const plSelector<void(Parameters...)>& event, plArgument<Parameters>... arguments)
    {
        if (current_)
            callBack(event, arguments...);
    }

    template <class... Parameters>
    void callBack(const plSelector<void(Parameters...)>& event, plArgument<Parameters>... arguments)
    {
        if (const auto method = methods_ ? methods_->find(event) : nullptr)
            method(*element_, arguments...);
    }

    /// Keeps its places on the clocks, so that it comes back in the same order among the others.
    void hold(bool held);
    void leaveClocks();
    void onRecycle() override;

    plName name_;
    plObject* element_ = nullptr;
    const plStateMethods* methods_ = nullptr;
    bool current_ = false;
    plTicket update_{};
    plTicket lateUpdate_{};
    plTicket fixedUpdate_{};
};
