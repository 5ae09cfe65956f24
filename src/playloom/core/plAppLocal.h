#pragma once

#include <memory>
#include <utility>

class plAppLocalBase {
public:
    plAppLocalBase(const plAppLocalBase&) = delete;
    plAppLocalBase& operator=(const plAppLocalBase&) = delete;

protected:
    plAppLocalBase() : next_(std::exchange(first_, this)) {}
    ~plAppLocalBase() = default;

private:
    friend class plApp;

    virtual void reset() = 0;

    static inline constinit plAppLocalBase* first_ = nullptr;
    plAppLocalBase* next_;
};

/// A static variable that starts afresh with each `plApp`, so that one process can run the game many times and no
/// run sees another's leftovers. All mutable static state above the platform layer is one of these, but for three
/// pieces that must outlive any one application:
/// - `plLife::generations_`: a handle kept from an earlier application must still read as null, so the generation of
///   each slot only ever grows.
/// - the texts of interned `plName`s: a name, once made, is good until the program ends, wherever it is kept.
/// - the counter of message slots in `plMethodTable`: each selector takes its slot once, when its class's table is
///   first built, and every application shares those tables.
/// The catalogue of `plClassName`s is filled before `main` and only read afterwards.
template <class T>
class plAppLocal final : plAppLocalBase {
public:
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void reset() override
    {
        std::destroy_at(&value_);
        std::construct_at(&value_);
    }

    T value_{};
};
