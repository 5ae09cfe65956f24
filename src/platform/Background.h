#pragma once

#include "platform/Host.h"
#include "platform/Result.h"

#include <exception>
#include <optional>
#include <type_traits>

namespace platform {

/// Runs `work` in the background and hands its result to `onDone` as a later event, unless the subscription is gone.
/// Work that throws, as when memory runs out, hands over the failure with what the exception says.
template <class T, class Work>
requires std::is_constructible_v<T, Failure> Subscription inBackground(Work work, std::function<void(T)> onDone)
{
    auto callback = std::make_shared<std::function<void(T)>>(std::move(onDone));
    auto result = std::make_shared<std::optional<T>>();
    Host::current().runInBackground(
        [result, work = std::move(work)] {
            try {
                result->emplace(work());
            } catch (const std::exception& error) {
                result->emplace(Failure{std::string("failed in the background: ") + error.what()});
            } catch (...) {
                result->emplace(Failure{"failed in the background"});
            }
        },
        [result, wanted = std::weak_ptr(callback)] {
            if (const auto deliver = wanted.lock(); deliver && *result)
                (*deliver)(std::move(**result));
        });
    return Subscription(std::move(callback));
}

} // namespace platform
