/*
 * Parses a line into a keyword and a map of settings, which callers take out by name. Taking a
 * setting removes it from the map, so finish() must come after the last take, when whatever
 * remains is a name that nobody asked for. Errors carry no file or line; readRecipes adds those.
 */
#include "sound/Settings.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bake::sound {
namespace {

double parseNumber(const std::string& name, const std::string& text, Range range)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text left after the number fails, as in '2s'. The range test is negated as a whole so that
    // 'nan', which from_chars accepts, fails too.
    if (error != std::errc{} || stop != end || !(value >= range.least && value <= range.most))
        throw std::runtime_error(
            fmt::format("'{}' takes a number from {} to {}, not '{}'", name, range.least, range.most, text));
    return value;
}

} // namespace

Settings::Settings(const std::string& line)
{
    for (const std::string& word : wordsOf(line)) {
        // Without '=' this is npos, so the name is the whole word and the value is empty.
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        if (keyword_.empty())
            keyword_ = word;
        else if (!values_.emplace(name, equals == word.npos ? "" : word.substr(equals + 1)).second)
            throw std::runtime_error(fmt::format("'{}' is set twice", name));
    }
}

bool Settings::flag(const std::string& name)
{
    const auto entry = values_.extract(name);
    if (entry && !entry.mapped().empty())
        throw std::runtime_error(fmt::format("'{}' takes no value", name));
    return !entry.empty();
}

std::string Settings::text(const std::string& name)
{
    const auto entry = values_.extract(name);
    if (!entry || entry.mapped().empty())
        throw std::runtime_error(fmt::format("'{}' needs a value for '{}'", keyword_, name));
    return entry.mapped();
}

std::string Settings::text(const std::string& name, const std::string& fallback)
{
    return values_.contains(name) ? text(name) : fallback;
}

double Settings::number(const std::string& name, Range range, std::optional<double> fallback)
{
    // The fallback skips the range check, so it can mark 'not given': a recipe's loop defaults to
    // 0, though its range begins at 0.1.
    return fallback && !values_.contains(name) ? *fallback : parseNumber(name, text(name), range);
}

std::vector<double> Settings::numbers(const std::string& name, Range range)
{
    std::vector<double> values;
    for (const std::string& item : split(text(name), ','))
        values.push_back(parseNumber(name, item, range));
    return values;
}

void Settings::finish() const
{
    if (!values_.empty())
        throw std::runtime_error(fmt::format("'{}' has no setting '{}'", keyword_, values_.begin()->first));
}

std::vector<std::string> wordsOf(const std::string& line)
{
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

// A separator at the end adds no item, but a gap in the middle does: 'a,' gives one item, 'a,,b'
// three.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::istringstream stream(text);
    std::vector<std::string> items;
    for (std::string item; std::getline(stream, item, separator);)
        items.push_back(item);
    return items;
}

} // namespace bake::sound
