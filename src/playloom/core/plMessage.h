#pragma once

#include "playloom/core/plName.h"

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

class plObject;

/// What one object answers: nothing, or a value.
template <class Result>
using plReply = std::conditional_t<std::is_void_v<Result>, void, std::optional<Result>>;

/// What many objects answer: the replies that were not nothing, in order.
template <class Result>
using plReplies = std::conditional_t<std::is_void_v<Result>, void, std::vector<Result>>;

/// A parameter that takes no part in deduction, so that an argument is converted where it is written.
template <class T>
using plArgument = std::type_identity_t<T>;

/// A findable method with its signature put aside. Only the selector that it was bound to may restore it.
using plAnyMethod = void (*)();

struct plSelectorBase {
    const char* name;
    /// Whether it handles a message that is shouted, as opposed to one that is passed to a chosen object.
    bool broadcast;
    /// Its column in every class's method table. Column 0 is always empty: no class has the method yet.
    std::uint32_t slot = 0;
};

template <class Signature>
struct plSelector;

/// The name of a findable method, with the arguments that it carries and the answer that it expects.
template <class Result, class... Parameters>
struct plSelector<Result(Parameters...)> : plSelectorBase {
    using Method = plReply<Result> (*)(plObject&, Parameters...);

    static Method restore(plAnyMethod method) { return reinterpret_cast<Method>(method); }
};

/// A broadcast. Its handler is the method "on" followed by its name.
template <class Signature>
struct plMessage {
    const char* name;
    const plSelector<Signature>& handler;
};

namespace msg {
/// Lets `PL_METHOD` find the selector of a method by the hash of its name, while compiling.
template <std::uint64_t nameHash>
inline constexpr auto declared = nullptr;
} // namespace msg

#define PL_SELECTOR(name, broadcast, ...)                                                                              \
    inline constinit plSelector<__VA_ARGS__> name{{#name, broadcast}};                                                 \
    template <>                                                                                                        \
    inline constexpr auto declared<plHash(#name)> = &name

/// In namespace `msg`: `PL_MESSAGE(GiveXP, void(unsigned amount));` declares what `shout(msg::GiveXP, 3)` sends and
/// `onGiveXP` handles.
#define PL_MESSAGE(Name, ...)                                                                                          \
    PL_SELECTOR(on##Name, true, __VA_ARGS__);                                                                          \
    inline constexpr plMessage<__VA_ARGS__> Name                                                                       \
    {                                                                                                                  \
#Name, on##Name                                                                                                \
    }

/// In namespace `msg`: `PL_CALLBACK(onHurt, void());` declares a method for `callMethod`, `tell`, `whisper` and
/// `$relay`.
#define PL_CALLBACK(name, ...) PL_SELECTOR(name, false, __VA_ARGS__)

/// Runs `ask` on each of `receivers` and gathers what they answer.
template <class Result, class Receivers, class Ask>
plReplies<Result> plGather(const Receivers& receivers, Ask ask)
{
    if constexpr (std::is_void_v<Result>) {
        for (auto receiver : receivers)
            ask(receiver);
    } else {
        std::vector<Result> replies;
        for (auto receiver : receivers)
            if (auto reply = ask(receiver))
                replies.push_back(std::move(*reply));
        return replies;
    }
}
