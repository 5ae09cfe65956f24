/*
 * Forwards every call to the stores of the current host and keeps no state of its own, so it makes
 * no difference which element asks. Saving only looks a store up, while the other calls that name
 * a store open it.
 */
#include "playloom/tools/plDataT.h"

#include "platform/Host.h"
#include "playloom/plElement.h"

PL_DEFINE_CLASS(plDataT);

plDataT& plElement::data()
{
    return getTool<plDataT>("data", -0.31);
}

plRecord plDataT::get(const std::string& store)
{
    return plRecord(platform::Host::current().stores().open(store).data());
}

void plDataT::save(const std::string& store)
{
    // A store that nobody opened has no changes to write, so it is not opened just to be flushed.
    if (platform::Store* opened = platform::Host::current().stores().find(store))
        opened->flush();
}

void plDataT::clear(const std::string& store)
{
    platform::Host::current().stores().open(store).clear();
}

bool plDataT::wasSetAside(const std::string& store)
{
    return platform::Host::current().stores().open(store).wasSetAside();
}

bool plDataT::couldNotRead(const std::string& store)
{
    return platform::Host::current().stores().open(store).couldNotRead();
}

bool plDataT::keepAside(const std::string& store, std::string_view suffix, const std::string& why)
{
    return platform::Host::current().stores().open(store).keepAside(suffix, why);
}

void plDataT::stopKeeping(const std::string& why)
{
    platform::Host::current().stores().stopKeeping(why);
}
