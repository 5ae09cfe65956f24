#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A live view of a record of named values in a local store. The file may hold anything, so a value of another kind
/// than the one asked for reads as absent. A view lives within a call: clearing the store ends its inner records.
class plRecord {
public:
    using List = std::vector<std::string>;
    using Value = std::variant<bool, std::int64_t, double, std::string_view, List>;

    explicit plRecord(nlohmann::json& object) : object_(&object) {}

    /// The inner record, which is made empty when there is none.
    plRecord operator[](std::string_view key) const;
    std::optional<plRecord> find(std::string_view key) const;

    std::optional<bool> flag(std::string_view key) const;
    bool isTrue(std::string_view key) const { return flag(key).value_or(false); }
    std::optional<double> number(std::string_view key) const;
    /// A number without its fraction, held to the range of `int`.
    std::optional<int> whole(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;
    /// The texts of a list.
    List list(std::string_view key) const;

    void set(std::string_view key, const Value& value) const;

    List keys() const;
    bool empty() const;
    void clear() const;

private:
    /// Null in JSON's sense when the key is absent.
    const nlohmann::json& at(std::string_view key) const;

    nlohmann::json* object_;
};
