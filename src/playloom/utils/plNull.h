/*
 * Gives callers one shared object to use in place of a missing one. Lookups and calls log their
 * name and return that same object, so a chain such as getProperty("a").getProperty("b") runs to
 * its end and logs each step. Questions answer false, and a value that is set is logged but not
 * kept.
 */
#pragma once

#include "playloom/debug/Log.h"

#include <string>
#include <string_view>
#include <vector>

/// An object that stands in for a missing one: whatever is asked of it is logged and comes to nothing.
class plNull {
public:
    static plNull& instance()
    {
        static plNull only;
        return only;
    }

    plNull& getProperty(std::string_view name)
    {
        pl::log("getProperty failed on NULL:", name);
        return *this;
    }

    template <class Value>
    void setProperty(std::string_view name, const Value& value)
    {
        pl::log("setProperty failed on NULL:", name, value);
    }

    bool deleteProperty(std::string_view name)
    {
        pl::log("deleteProperty failed on NULL:", name);
        return false;
    }

    bool hasProperty(std::string_view name)
    {
        pl::log("hasProperty failed on NULL:", name);
        return false;
    }

    template <class... Arguments>
    plNull& callProperty(std::string_view name, const Arguments&... arguments)
    {
        // Arguments of different types become texts so that they fit one list; each type needs a
        // pl::toText that takes it.
        pl::log("callProperty failed on NULL:", name, std::vector<std::string>{pl::toText(arguments)...});
        return *this;
    }

    plNull& valueOf() { return *this; }
    std::string toString() const { return "NULL"; }
    std::string toLocalString() const { return toString(); }
};
