#pragma once

#include "playloom/core/plClass.h"

#include <deque>
#include <span>

/// One row of numbers for the behaviour `T`, entered in the factory as a class of its own under the row's `name`.
/// `T` names the row's type `Variant`, is constructed from a reference to the row, and may offer
/// `static void listAtlases(plAtlasList&, const Variant&)`.
template <class T>
class plVariant final : public plClassOf<T> {
public:
    using Row = typename T::Variant;

    explicit plVariant(const Row& row) : plClassOf<T>(row.name, traits()), row_(row) {}

    const Row& row() const { return row_; }

private:
    static const Row& rowOf(const plClass& type) { return static_cast<const plVariant&>(type).row_; }

    static plClass::Traits traits()
    {
        auto traits = plClass::traitsOf<T>();
        traits.construct = [](const plClass& type) -> plObject* { return new T(rowOf(type)); };
        if constexpr (requires(plAtlasList & atlases, const Row& row) { T::listAtlases(atlases, row); })
            traits.listAtlases = [](const plClass& type, plAtlasList& atlases) {
                T::listAtlases(atlases, rowOf(type));
            };
        return traits;
    }

    Row row_;
};

/// Enters a whole table of rows in the factory: `const plVariants<Longbow> longbowClasses{longbows};`.
template <class T>
class plVariants {
public:
    explicit plVariants(std::span<const typename T::Variant> rows)
    {
        for (const auto& row : rows)
            classes_.emplace_back(row);
    }

private:
    std::deque<plVariant<T>> classes_;
};
