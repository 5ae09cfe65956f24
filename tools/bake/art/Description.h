#pragma once

#include "art/Text.h"
#include "common/Files.h"

namespace bake {

/// One line of a description, with the lines indented under it. A line of SVG has the keyword "<" and is its only word.
struct Line {
    std::string keyword;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<Line> children;
    fs::path file;
    int number = 0;

    std::string where() const;
    bool has(std::string_view word) const;
    /// The first word, which must be there.
    const std::string& name() const;
    /// The last value given for the option.
    std::optional<std::string> option(std::string_view name) const;
    /// All that the line and its children say, without their places.
    std::string summary() const;
};

/// Runs `action`, and lays its failures at the line.
template <class Action>
auto atLine(const Line& line, Action action)
{
    return blaming([&] { return line.where(); }, action);
}

/// The lines of an `.art` file, with every `include`, `define`, `for` and `$` worked out.
std::vector<Line> readDescription(const fs::path& file, const fs::path& artRoot);

} // namespace bake
