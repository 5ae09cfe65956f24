/*
 * Splits, trims and escapes text and reads numbers from it. `takeNumber` is the base of all number
 * reading: it shortens the view it is given, and its callers differ in what they do with the rest.
 * The calculator builds on it with one method for each level of precedence.
 */
#include "art/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {
namespace {

class Calculator {
public:
    explicit Calculator(std::string_view expression) : whole_(expression), rest_(expression) {}

    double result()
    {
        const double value = sum();
        // Text left over, as in "2 3", is an error, and so is a result such as that of 1/0.
        require(trim(rest_).empty() && std::isfinite(value));
        return value;
    }

private:
    double sum()
    {
        double value = product();
        // Looping in place of recursing groups from the left: 10-4-3 is 3, not 9.
        while (const char sign = take("+-"))
            value += sign == '+' ? product() : -product();
        return value;
    }

    double product()
    {
        double value = factor();
        while (const char sign = take("*/"))
            value = sign == '*' ? value * factor() : value / factor();
        return value;
    }

    double factor()
    {
        // These calls also strip leading blanks, which `takeNumber` would not accept.
        if (take("-"))
            return -factor();
        if (take("(")) {
            const double value = sum();
            require(take(")"));
            return value;
        }
        const auto value = takeNumber(rest_);
        require(value.has_value());
        return *value;
    }

    char take(std::string_view signs)
    {
        rest_ = trim(rest_);
        // The 0 for "no such sign" is what ends the loops in `sum` and `product`.
        if (rest_.empty() || signs.find(rest_.front()) == signs.npos)
            return 0;
        const char sign = rest_.front();
        rest_.remove_prefix(1);
        return sign;
    }

    void require(bool sound) const
    {
        if (!sound)
            fail("cannot calculate '{}'", whole_);
    }

    std::string_view whole_;
    std::string_view rest_;
};

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> parts;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        // At the last part `end` is npos; `substr` then stops at the end of the text, and the next
        // search finds nothing and ends the loop.
        parts.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return parts;
}

std::string_view trim(std::string_view text)
{
    const auto start = text.find_first_not_of(blanks);
    // The result is a view into the caller's text and must not outlive it.
    return start == text.npos ? "" : text.substr(start, text.find_last_not_of(blanks) + 1 - start);
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::ranges::find(words, word) != words.end();
}

std::string escapeXml(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // An apostrophe stays as it is, so an attribute holding the result needs double quotes.
        if (c == '&' || c == '<' || c == '"')
            escaped += fmt::format("&#{};", int{c});
        else
            escaped += c;
    }
    return escaped;
}

std::optional<double> takeNumber(std::string_view& text)
{
    double value = 0;
    // `from_chars` takes no leading plus, so it is stepped over. It does accept "inf" and "nan",
    // which the next test turns away. On failure `text` is left untouched.
    const auto [end, error] = std::from_chars(text.data() + text.starts_with('+'), text.data() + text.size(), value);
    if (error != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    text.remove_prefix(end - text.data());
    return value;
}

double toNumber(std::string_view text)
{
    std::string_view rest = text;
    const auto value = takeNumber(rest);
    if (!value || !rest.empty())
        fail("'{}' is not a number", text);
    return *value;
}

std::vector<double> numbersIn(std::string_view text)
{
    std::vector<double> numbers;
    while (!text.empty()) {
        if (const auto number = takeNumber(text))
            numbers.push_back(*number);
        else
            text.remove_prefix(1);
    }
    return numbers;
}

double calculate(std::string_view expression)
{
    return Calculator(expression).result();
}

} // namespace bake
