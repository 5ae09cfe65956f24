/*
 * Keeps a membership object for each added object, created by that object, so that its end takes
 * the member off the roster. Adding an object twice makes two memberships.
 */
#include "playloom/tools/plGroupT.h"

#include "playloom/plElement.h"

PL_DEFINE_CLASS(plSmartPointer);
PL_DEFINE_CLASS(plGroupT);

plGroupT& plElement::group()
{
    return getTool<plGroupT>("group", -0.45);
}

void plSmartPointer::onRecycle()
{
    if (plGroupT* group = std::exchange(owner_, {}))
        group->_remove(*this);
}

void plGroupT::add(plObject& object)
{
    if (released() || !object.life().ongoing())
        return;
    auto& member = object.create<plSmartPointer>();
    member.owner_ = this;
    member.ticket_ = members_.add(&member);
}

void plGroupT::_remove(const plSmartPointer& member)
{
    members_.remove(member.ticket_);
    if (members_.empty())
        element()->callMethod(msg::onGroupEmpty);
}

void plGroupT::onRecycle()
{
    // Goes past `_remove`, so the end of the group itself does not call `onGroupEmpty`.
    for (plSmartPointer* member : members_)
        members_.remove(member->ticket_);
}
