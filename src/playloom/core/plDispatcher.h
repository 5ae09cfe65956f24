#pragma once

#include "playloom/core/plMethodTable.h"
#include "playloom/core/plReplay.h"
#include "playloom/core/plRoster.h"
#include "playloom/utils/Text.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The record of one broadcast, for whoever watches them all. Arguments that have no plain text form are left out.
struct plShoutEvent {
    std::string_view name;
    std::vector<std::string> args;
};

/// Carries broadcasts to the objects that listen, in the order in which they began listening.
class plDispatcher {
public:
    struct Listener {
        plObject* object;
        plAnyMethod handler;
    };

    static plTicket subscribe(plObject& object, const plMethodTable& methods);
    static void unsubscribe(plTicket ticket, const plMethodTable& methods);
    static const plRoster<Listener>& listeners(const plSelectorBase& handler);

    /// Reports every broadcast to `observer` before it is delivered, until the application ends.
    static void observe(std::function<void(const plShoutEvent&)> observer);

    /// A replay asks questions but announces nothing.
    template <class Result, class... Parameters>
    static plReplies<Result> shout(const plMessage<Result(Parameters...)>& message, plArgument<Parameters>... arguments)
    {
        if constexpr (std::is_void_v<Result>)
            if (plReplay::running()) [[unlikely]]
                return;
        if (observed()) [[unlikely]] {
            plShoutEvent event{message.name, {}};
            (describe(event, arguments), ...);
            report(event);
        }
        return plGather<Result>(listeners(message.handler), [&](Listener listener) {
            return message.handler.restore(listener.handler)(*listener.object, arguments...);
        });
    }

private:
    static bool observed();
    static void report(const plShoutEvent& event);

    template <class T>
    static void describe(plShoutEvent& event, const T& argument)
    {
        if constexpr (pl::Printable<T>)
            event.args.push_back(pl::toText(argument));
    }
};
