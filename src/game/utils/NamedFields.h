#pragma once

#include "playloom/utils/Numbers.h"

#include <span>
#include <string_view>
#include <variant>

/// A field of `Record` that a data file may set.
template <class Record>
struct NamedField {
    std::string_view name;
    std::variant<double Record::*, int Record::*, bool Record::*> member;
};

/// Writes the value, converted to the field's type, into the field of that name if there is one.
template <class Record>
void setNamedField(Record& record, std::span<const NamedField<Record>> fields, std::string_view name, double value)
{
    const auto write = [&]<class T>(T Record::*member) {
        if constexpr (std::is_same_v<T, int>)
            record.*member = pl::toWhole(value);
        else
            record.*member = static_cast<T>(value);
    };
    for (const auto& field : fields)
        if (field.name == name)
            std::visit(write, field.member);
}
