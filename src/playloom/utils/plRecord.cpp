/*
 * Reads and writes named values directly in a JSON object that the view only points to. The typed
 * readers go through at, which answers an absent key with a shared null, and then check the kind,
 * so absent and mismatched values both come out as nullopt. Methods that change the object are
 * const too, as the view itself stays the same.
 */
#include "playloom/utils/plRecord.h"

#include "playloom/utils/Numbers.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// The kind is checked first because get throws on a value that does not convert.
template <class T>
std::optional<T> valueIf(bool rightKind, const json& value)
{
    return rightKind ? std::optional(value.get<T>()) : std::nullopt;
}

} // namespace

plRecord plRecord::operator[](std::string_view key) const
{
    json& inner = (*object_)[key];
    // Any other value under the key is replaced by an empty object, so use find where a lookup
    // must change nothing.
    if (!inner.is_object())
        inner = json::object();
    return plRecord(inner);
}

std::optional<plRecord> plRecord::find(std::string_view key) const
{
    return at(key).is_object() ? std::optional((*this)[key]) : std::nullopt;
}

std::optional<bool> plRecord::flag(std::string_view key) const
{
    return valueIf<bool>(at(key).is_boolean(), at(key));
}

std::optional<double> plRecord::number(std::string_view key) const
{
    return valueIf<double>(at(key).is_number(), at(key));
}

std::optional<int> plRecord::whole(std::string_view key) const
{
    const auto value = number(key);
    return value ? std::optional(pl::toWhole(*value)) : std::nullopt;
}

std::optional<std::string> plRecord::text(std::string_view key) const
{
    return valueIf<std::string>(at(key).is_string(), at(key));
}

plRecord::List plRecord::list(std::string_view key) const
{
    List texts;
    // Items of other kinds are skipped: ["a", 1, "b"] gives "a" and "b".
    if (const json& items = at(key); items.is_array())
        for (const json& item : items)
            if (item.is_string())
                texts.push_back(item.get<std::string>());
    return texts;
}

void plRecord::set(std::string_view key, const Value& value) const
{
    std::visit([&](const auto& held) { (*object_)[key] = held; }, value);
}

plRecord::List plRecord::keys() const
{
    List names;
    for (const auto& item : object_->items())
        names.push_back(item.key());
    return names;
}

bool plRecord::empty() const
{
    return object_->empty();
}

void plRecord::clear() const
{
    object_->clear();
}

const json& plRecord::at(std::string_view key) const
{
    // Static because a reference to it is returned and must outlast the call.
    static const json absent;
    const auto found = object_->find(key);
    return found != object_->end() ? *found : absent;
}

std::optional<std::int64_t> plRecord::get(plField<std::int64_t> field) const
{
    const std::optional<double> found = number(field.name);
    return found ? std::optional(pl::toWhole<std::int64_t>(*found)) : std::nullopt;
}
