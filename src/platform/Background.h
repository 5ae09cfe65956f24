#pragma once

#include "platform/Host.h"

#include <optional>

namespace platform {

/// Runs `work` in the background and hands its result to `onDone` as a later event, unless the subscription is gone.
template <class T, class Work>
Subscription inBackground(Work work, std::function<void(T)> onDone)
{
    auto callback = std::make_shared<std::function<void(T)>>(std::move(onDone));
    auto result = std::make_shared<std::optional<T>>();
    Host::current().runInBackground([result, work = std::move(work)] { result->emplace(work()); },
                                    [result, wanted = std::weak_ptr(callback)] {
                                        if (const auto deliver = wanted.lock())
                                            (*deliver)(std::move(**result));
                                    });
    return Subscription(std::move(callback));
}

} // namespace platform
