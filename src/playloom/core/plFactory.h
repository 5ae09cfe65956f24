#pragma once

#include "playloom/core/plClass.h"
#include "playloom/core/plRoster.h"

#include <cstddef>
#include <string>
#include <string_view>

struct plClassTables;

/// Makes, pools and frees every managed object. A release only ends an object's life: its memory stays until the
/// event that released it is over, so code that is still running inside the object comes to no harm.
class plFactory {
public:
    /// Makes `type` findable under a name besides its qualified one.
    static void registerType(std::string_view name, const plClass& type);
    /// The class registered or qualified as `name`; when there is none, that is logged.
    static const plClass* STYPE(std::string_view name);

    static plObject& create(const plClass& type, plObject& creator);
    static plObject* create(std::string_view typeName, plObject& creator);

    /// The two halves of `create`, for handing an object something before its creation callbacks run.
    static plObject& obtain(const plClass& type);
    static void adopt(plObject& object, plObject& creator);

    static void release(plObject& object);

    /// Frees the unpooled objects released so far. Only between events.
    static void freeReleasedObjects();
    /// Makes the pooled objects released so far available again. Only at the end of a tick.
    static void poolRecycledObjects();

    static void precache(const plClass& type);
    static void flush(const plClass& type);
    static void flushAll();

    /// The live objects of exactly this class, in order of creation.
    static const plRoster<plObject*>& lookupType(const plClass& type);
    static std::size_t liveCount();
    static std::string reportString();

    /// The owner of last resort. It answers no messages and is never released.
    static plObject& root();

private:
    friend class plApp;
    friend class plObject;

    static plClassTables& tablesOf(const plClass& type);
    static plObject& construct(const plClass& type);
    static void destroy(plObject& object);
    static void add(plObject& object);
    static void recycle(plObject& object);
    static void endLife(plObject& object);
    /// Frees every object without running a callback.
    static void destroyAll();
};
