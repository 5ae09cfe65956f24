/*
 * Records which tool was the last to set each global key, so that a tool's end empties just those
 * keys. The store lists the keys that have an owner.
 */
#include "playloom/tools/plGlobalsT.h"

#include "playloom/core/plAppLocal.h"

PL_DEFINE_CLASS(plGlobalsT);

/// The keys that hold a value. The values themselves lie in the keys.
struct plGlobalsStore {
    ~plGlobalsStore()
    {
        // A key can outlast the store, and one left with an owner would not be listed again by
        // `claim`.
        eraseIf([](const plGlobalBase*) { return true; });
    }

    template <class Predicate>
    void eraseIf(Predicate doomed)
    {
        std::erase_if(keys, [&](plGlobalBase* key) {
            if (!doomed(key))
                return false;
            key->forget();
            key->owner_ = nullptr;
            return true;
        });
    }

    std::vector<plGlobalBase*> keys;
};

namespace {
plAppLocal<plGlobalsStore> store;
}

void plGlobalsT::set(plGlobalBase& key, std::nullopt_t)
{
    store->eraseIf([&key](const plGlobalBase* other) { return other == &key; });
}

void plGlobalsT::clear()
{
    if (std::exchange(hasSetKeys_, false))
        store->eraseIf([this](const plGlobalBase* key) { return key->owner_ == this; });
}

void plGlobalsT::claim(plGlobalBase& key)
{
    // A key with an owner is already listed, so a second set only changes the owner.
    if (!std::exchange(key.owner_, this))
        store->keys.push_back(&key);
    hasSetKeys_ = true;
    // The flag must be set before this, since `clear` does nothing without it.
    if (released())
        clear();
}
