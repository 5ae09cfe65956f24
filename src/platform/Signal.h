#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// Keeps a callback hooked up. Once it is reset, overwritten or destroyed, the callback is not called again.
/// It may outlive whatever it was hooked to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> callback) : callback_(std::move(callback)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void reset() { callback_.reset(); }
    explicit operator bool() const { return callback_ != nullptr; }

private:
    std::shared_ptr<void> callback_;
};

/// Calls its listeners in the order in which they connected. A listener may connect others, which are first called
/// by the next emission, disconnect any, or destroy the signal.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription connect(Listener listener)
    {
        // The list is replaced rather than changed, so an emission under way keeps its own without copying it.
        auto next = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        std::erase_if(*next, [](const auto& entry) { return entry.expired(); });
        auto entry = std::make_shared<Listener>(std::move(listener));
        next->push_back(entry);
        listeners_ = std::move(next);
        return Subscription(std::move(entry));
    }

    void emit(Args... args) const
    {
        const auto listeners = listeners_;
        if (!listeners)
            return;
        for (const auto& entry : *listeners) {
            if (const auto listener = entry.lock())
                (*listener)(args...);
        }
    }

private:
    using List = std::vector<std::weak_ptr<Listener>>;
    std::shared_ptr<const List> listeners_;
};

} // namespace platform
