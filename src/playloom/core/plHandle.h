#pragma once

#include <cstdint>
#include <vector>

/// One life of a managed object, from its creation to its release. A pooled object has many, all at one address.
class plLife {
public:
    bool ongoing() const { return generations_[slot_] == generation_; }

private:
    friend class plFactory;

    /// The generation now living in each slot of the factory's object table. It outlives every application, so that
    /// a handle from an earlier one still reads as null.
    static std::vector<std::uint32_t> generations_;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// The way to keep a reference to a managed object beyond the current call. It reads as null once the object's
/// release is through with its children, also when a pool has handed the same address out again.
template <class T>
class plHandle {
public:
    constexpr plHandle() = default;
    plHandle(T* object) : object_(object), life_(object ? object->life() : plLife{}) {}
    plHandle(T& object) : plHandle(&object) {}

    T* get() const { return object_ && life_.ongoing() ? object_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* object_ = nullptr;
    plLife life_;
};
