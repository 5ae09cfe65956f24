#pragma once

#include "playloom/plTool.h"

#include <optional>

class plGlobalsT;

class plGlobalBase {
public:
    plGlobalBase(const plGlobalBase&) = delete;
    plGlobalBase& operator=(const plGlobalBase&) = delete;

    plName name() const { return name_; }

protected:
    constexpr explicit plGlobalBase(plName name) : name_(name) {}
    ~plGlobalBase() = default;

private:
    friend class plGlobalsT;
    friend struct plGlobalsStore;

    virtual void forget() = 0;

    plName name_;
    const plGlobalsT* owner_ = nullptr;
};

/// A key of the globals store with the type of its value, declared in namespace `key`:
/// `inline plGlobal<double> LEVEL_SPEED{"LEVEL_SPEED"};`. It reads as an optional; a key for a managed object,
/// `plGlobal<Player*>`, holds a handle and reads as a pointer.
template <class T>
class plGlobal final : public plGlobalBase {
public:
    constexpr explicit plGlobal(plName name) : plGlobalBase(name) {}

private:
    friend class plGlobalsT;

    void forget() override { value_ = {}; }

    std::conditional_t<std::is_pointer_v<T>, plHandle<std::remove_pointer_t<T>>, std::optional<T>> value_;
};

/// The store of values that all elements share. A value disappears when the element that last set it is released.
class plGlobalsT : public plTool, public IRecyclable {
    PL_DECLARE_CLASS(plGlobalsT, plTool);

public:
    template <class T>
    static const std::optional<T>& get(const plGlobal<T>& key)
    {
        return key.value_;
    }

    template <class T>
    static T* get(const plGlobal<T*>& key)
    {
        return key.value_.get();
    }

    /// Whether the flag is set and true.
    static bool isTrue(const plGlobal<bool>& key) { return key.value_.value_or(false); }

    template <class T>
    void set(plGlobal<T>& key, plArgument<T> value)
    {
        key.value_ = std::move(value);
        claim(key);
    }

    /// Deletes the key, whoever set it.
    static void set(plGlobalBase& key, std::nullopt_t = std::nullopt);

    /// Deletes every key that this tool was the last to set.
    void clear();

private:
    void claim(plGlobalBase& key);
    void onRecycle() override { clear(); }

    /// Spares the many elements that never set a key a search of the store.
    bool hasSetKeys_ = false;
};
