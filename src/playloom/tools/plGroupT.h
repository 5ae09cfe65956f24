#pragma once

#include "playloom/plTool.h"

class plGroupT;

/// One membership of a group. The member owns it, so its end tells the group that the member is gone.
class plSmartPointer : public plObject, public IRecyclable {
    PL_DECLARE_CLASS(plSmartPointer, plObject);

public:
    plObject* target() const { return creator(); }

private:
    friend class plGroupT;

    void onRecycle() override;

    plHandle<plGroupT> owner_;
    plTicket ticket_{};
};

/// A set of objects that shrinks as they are released, and calls its element's `onGroupEmpty` when the last goes.
class plGroupT : public plTool, public IRecyclable {
    PL_DECLARE_CLASS(plGroupT, plTool);

public:
    void add(plObject& object);
    /// Releases the object.
    void remove(plObject& object) { object.release(); }

    const plRoster<plSmartPointer*>& members() const { return members_; }
    std::size_t count() const { return members_.size(); }

    template <class Result, class... Parameters>
    plReplies<Result> announce(const plSelector<Result(Parameters...)>& name, plArgument<Parameters>... arguments)
    {
        return plGather<Result>(
            members_, [&](plSmartPointer* member) { return member->target()->callMethod(name, arguments...); });
    }

private:
    friend class plSmartPointer;

    void _remove(const plSmartPointer& member);
    void onRecycle() override;

    plRoster<plSmartPointer*> members_;
};
