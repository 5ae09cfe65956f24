#pragma once

#include "playloom/core/plMessage.h"

#include <string_view>
#include <utility>
#include <vector>

/// The methods of one state of one class, such as `$walk_onEnter` and `$walk_onUpdate`.
struct plStateMethods {
    plName state;
    std::vector<std::pair<const plSelectorBase*, plAnyMethod>> byEvent;

    template <class Signature>
    auto find(const plSelector<Signature>& event) const
    {
        for (const auto& [selector, method] : byEvent)
            if (selector == &event)
                return event.restore(method);
        return event.restore(nullptr);
    }
};

/// The findable methods of one class, inherited ones included.
class plMethodTable {
public:
    /// Enters a handler or, when `name` begins with a dollar sign, a state method. It replaces an inherited one.
    void add(std::string_view name, plSelectorBase& selector, plAnyMethod method);
    plStateMethods& addState(plName state);

    plAnyMethod at(std::uint32_t slot) const { return slot < bySlot_.size() ? bySlot_[slot] : nullptr; }
    const plStateMethods* findState(plName state) const;

    /// The slots of the handlers that a listening object subscribes.
    const std::vector<std::uint32_t>& broadcastSlots() const { return broadcastSlots_; }

private:
    std::vector<plAnyMethod> bySlot_;
    std::vector<std::uint32_t> broadcastSlots_;
    std::vector<plStateMethods> states_;
};

/// "onEnter" for "$walk_onEnter"; any other method's own name.
constexpr std::string_view plEventOf(std::string_view method)
{
    return method.starts_with('$') ? method.substr(method.rfind("_on") + 1) : method;
}

namespace plBinding {

template <class... T>
struct List {
};

/// Pairs a method's parameters off against the message's, left to right; what remains of the message's is dropped.
template <auto method, class Class, class Result, class Paired, class OfMethod, class OfMessage>
struct Adapter {
    static_assert(std::is_same_v<OfMethod, List<>>, "this method takes more arguments than its message carries");
};

template <auto method, class Class, class Result, class... Paired, class Taken, class... OfMethod, class Carried,
          class... OfMessage>
struct Adapter<method, Class, Result, List<Paired...>, List<Taken, OfMethod...>, List<Carried, OfMessage...>>
    : Adapter<method, Class, Result, List<Paired..., Carried>, List<OfMethod...>, List<OfMessage...>> {
    static_assert(std::is_same_v<std::remove_cvref_t<Taken>, std::remove_cvref_t<Carried>>,
                  "a parameter of this method does not fit its message");
};

template <auto method, class Class, class Result, class... Paired, class... Dropped>
struct Adapter<method, Class, Result, List<Paired...>, List<>, List<Dropped...>> {
    static plReply<Result> call(plObject& object, Paired... arguments, Dropped...)
    {
        auto& receiver = static_cast<Class&>(object);
        if constexpr (std::is_void_v<Result> || std::is_void_v<decltype((receiver.*method)(arguments...))>) {
            (receiver.*method)(arguments...);
            return plReply<Result>();
        } else if constexpr (std::is_pointer_v<Result>) {
            const Result answer = (receiver.*method)(arguments...);
            return answer ? plReply<Result>(answer) : std::nullopt;
        } else {
            return (receiver.*method)(arguments...);
        }
    }
};

template <class Answer, class Class, class... Parameters>
List<Parameters...> parametersOf(Answer (Class::*)(Parameters...));
template <class Answer, class Class, class... Parameters>
List<Parameters...> parametersOf(Answer (Class::*)(Parameters...) const);

template <class Class, auto method, class Result, class... Carried>
void bind(plMethodTable& table, std::string_view name, plSelector<Result(Carried...)>* selector)
{
    using Bound = Adapter<method, Class, Result, List<>, decltype(parametersOf(method)), List<Carried...>>;
    table.add(name, *selector, reinterpret_cast<plAnyMethod>(&Bound::call));
}

template <class Class, auto method>
void bind(plMethodTable&, std::string_view, std::nullptr_t)
{
    static_assert(!sizeof(Class), "no PL_MESSAGE or PL_CALLBACK declares this method's name: is it misspelt, or is "
                                  "the Messages.h that declares it not included?");
}

/// Counts a class's methods as they are declared. Each adds an overload of `plCount` for the next `Count`, and since a
/// count converts to every lower one, a call with the highest picks the latest.
template <int n>
struct Count : Count<n - 1> {
    static constexpr int value = n;
};

template <>
struct Count<0> {
    static constexpr int value = 0;
};

using MostMethods = Count<64>;

template <int n>
using Index = std::integral_constant<int, n>;

/// Walks a class's numbered `plEnter` functions, from 0 to its count, to fill its table. What one declaration in a
/// class body comes to, for `PL_METHOD(void, onHurt)();` as the third findable method of its class:
///
///     static constexpr int plIndexOf_onHurt = 2;     // the count so far, found through plCount
///     static Count<3> plCount(Count<3> count);       // the count from here on
///     template <class Own>
///     static void plEnter(plMethodTable& table, Index<2>)
///     {
///         bind<Own, &Own::onHurt>(table, "onHurt", msg::declared<plHash("onHurt")>);
///     }
///     void onHurt();
///
/// `msg::declared` is the selector that `PL_CALLBACK(onHurt, …)` made, or, where no declaration of that name has
/// been seen, `nullptr`, which picks the overload of `bind` that refuses to compile. A state method such as
/// `$walk_onEnter` looks up its event, `onEnter`. `enterAll` runs when the class's table is first built.
struct Finder {
    template <class Class>
    static void enterAll(plMethodTable& table)
    {
        constexpr int count = decltype(Class::plCount(MostMethods()))::value;
        static_assert(count < MostMethods::value, "this class has too many findable methods");
        enter<Class>(table, std::make_integer_sequence<int, count>());
    }

private:
    template <class Class, int... indexes>
    static void enter([[maybe_unused]] plMethodTable& table, std::integer_sequence<int, indexes...>)
    {
        (Class::template plEnter<Class>(table, Index<indexes>()), ...);
    }
};

} // namespace plBinding

/// Opens the function that enters one declaration in its class's table. It is a template, so that it costs nothing in
/// a file that merely includes the class.
#define PL_ENTER(index)                                                                                                \
    static constexpr int index = decltype(plCount(plBinding::MostMethods()))::value;                                   \
    static plBinding::Count<index + 1> plCount(plBinding::Count<index + 1> count)                                      \
    {                                                                                                                  \
        return count;                                                                                                  \
    }                                                                                                                  \
    template <class Own>                                                                                               \
    static void plEnter(plMethodTable& table, plBinding::Index<index>)

/// Declares a method and makes it findable by name: `PL_METHOD(void, onGiveXP)(unsigned amount);`. The name, or the
/// event of a state method, must be declared in `msg`. The method may leave out the message's last parameters.
#define PL_METHOD(Result, name)                                                                                        \
    PL_ENTER(plIndexOf_##name)                                                                                         \
    {                                                                                                                  \
        plBinding::bind<Own, &Own::name>(table, #name, msg::declared<plHash(plEventOf(#name))>);                       \
    }                                                                                                                  \
    Result name

/// Declares a state that has no methods of its own. Entering a state that a class does not know is a fault.
#define PL_STATE(name)                                                                                                 \
    PL_ENTER(plIndexOfState_##name)                                                                                    \
    {                                                                                                                  \
        table.addState(#name);                                                                                         \
    }                                                                                                                  \
    static_assert(true)
