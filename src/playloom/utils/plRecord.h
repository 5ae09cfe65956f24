#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The name of a value that code reads and writes, with the kind it is kept as. Declaring each once, as
/// `inline constexpr plField<bool> skipTips{"skipTips"};`, leaves no literal name to misspell at its uses.
template <class T>
struct plField {
    std::string_view name;
};

/// The name of a record that lies inside another.
struct plSection {
    std::string_view name;
};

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
    plRecord operator[](plSection section) const { return (*this)[section.name]; }
    std::optional<plRecord> find(plSection section) const { return find(section.name); }

    std::optional<bool> flag(std::string_view key) const;
    bool isTrue(std::string_view key) const { return flag(key).value_or(false); }
    std::optional<double> number(std::string_view key) const;
    /// A number without its fraction, held to the range of `int`.
    std::optional<int> whole(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;
    /// The texts of a list.
    List list(std::string_view key) const;

    void set(std::string_view key, const Value& value) const;

    std::optional<bool> get(plField<bool> field) const { return flag(field.name); }
    std::optional<int> get(plField<int> field) const { return whole(field.name); }
    std::optional<double> get(plField<double> field) const { return number(field.name); }
    std::optional<std::string> get(plField<std::string> field) const { return text(field.name); }
    /// A number of any size, without its fraction.
    std::optional<std::int64_t> get(plField<std::int64_t> field) const;
    bool isTrue(plField<bool> field) const { return isTrue(field.name); }
    /// Only a true `bool`: a pointer or a number would turn into one silently.
    void set(plField<bool> field, std::same_as<bool> auto value) const { set(field.name, value); }
    void set(plField<int> field, int value) const { set(field.name, static_cast<std::int64_t>(value)); }
    void set(plField<double> field, double value) const { set(field.name, value); }
    void set(plField<std::string> field, std::string_view value) const { set(field.name, value); }
    void set(plField<std::int64_t> field, std::int64_t value) const { set(field.name, value); }

    List keys() const;
    bool empty() const;
    void clear() const;

private:
    /// Null in JSON's sense when the key is absent.
    const nlohmann::json& at(std::string_view key) const;

    nlohmann::json* object_;
};
