#pragma once

#include "playloom/plTool.h"

#include <array>
#include <bit>
#include <cstddef>
#include <functional>

/// Which method a delayed call is for, whatever its signature.
class plMethodId {
public:
    plMethodId() = default;

    template <class Method>
    requires std::is_member_function_pointer_v<Method> plMethodId(Method method) : bytes_(std::bit_cast<Bytes>(method))
    {
    }

    template <class Method>
    Method restore() const
    {
        return std::bit_cast<Method>(bytes_);
    }

    friend bool operator==(const plMethodId&, const plMethodId&) = default;

private:
    using Bytes = std::array<std::byte, sizeof(void (plObject::*)())>;
    Bytes bytes_{};
};

/// A method of an element with the arguments to call it with.
struct plCall {
    plMethodId method;
    std::function<void(plObject& element, plMethodId method)> invoke;
};

/// Calls its element's methods later: `action().delayMS(500, &Self::$activate, "idle")`. Pending calls count on the
/// 30 Hz clock, pause with the tool and end with the element. Arguments are copied; pass an object as a `plHandle`.
class plActionT : public plTool, public IRecyclable {
    PL_DECLARE_CLASS(plActionT, plTool);

public:
    template <class T>
    using Kept = plArgument<std::remove_cvref_t<T>>;

    template <class Result, class Element, class... Parameters>
    void delayMS(double milliseconds, Result (Element::*method)(Parameters...), Kept<Parameters>... arguments)
    {
        delayByTime(milliseconds, Element::Class, bind(method, arguments...));
    }

    template <class Result, class Element, class... Parameters>
    void delayS(double seconds, Result (Element::*method)(Parameters...), Kept<Parameters>... arguments)
    {
        delayMS(seconds * 1000, method, arguments...);
    }

    template <class Result, class Element, class... Parameters>
    void delayF(double ticks, Result (Element::*method)(Parameters...), Kept<Parameters>... arguments)
    {
        delayByTicks(ticks, Element::Class, bind(method, arguments...));
    }

    /// Drops every pending call of the method, whatever its arguments.
    void cancel(plMethodId method);
    void clear();

private:
    template <class Result, class Element, class... Parameters>
    static plCall bind(Result (Element::*method)(Parameters...), Kept<Parameters>... arguments)
    {
        static_assert(!(std::is_pointer_v<Kept<Parameters>> || ...),
                      "what a pointer names may be gone by the time of the call: take a plHandle or a value");
        return {method, [arguments...](plObject& element, plMethodId id) {
                    (static_cast<Element&>(element).*id.restore<Result (Element::*)(Parameters...)>())(arguments...);
                }};
    }

    void delayByTime(double milliseconds, const plClass& methodOwner, plCall call);
    void delayByTicks(double ticks, const plClass& methodOwner, plCall call);
    bool elementIs(const plClass& methodOwner) const;

    void onPause() override { whisper(msg::pause); }
    void onResume() override { whisper(msg::resume); }
};
