/*
 * Collects the values in a text as views into it, then builds a new text in which some are
 * replaced and everything between them is copied unchanged. Texts without values, and a third of
 * the others, go to the fuzzer's own byte mutation instead.
 */
#include "fuzz/Mutation.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// Supplied by libFuzzer.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {

namespace {

constexpr std::string_view extremes[] = {
    "0",     "1",      "-1",     "9",    "0.5",   "1000", "-1000", "2147483647", "-2147483648", "4294967296",
    "1e308", "-1e308", "1e-308", "true", "false", "null", "[]",    "{}",         "[0,0,0]"};
constexpr std::string_view xmlExtremes[] = {"", "nan", "inf", "*", ",", "../x"};

bool isXml(std::string_view text)
{
    return text.starts_with('<');
}

/// What follows each `opening` up to the first of `closers`, unless it is markup or runs over a line's end.
void findValues(std::string_view text, std::string_view opening, std::string_view closers,
                std::vector<std::string_view>& values)
{
    // In `gold="12"` the opening `="` leads to the value 12. Without a closer, the rest of the
    // text is taken.
    for (std::size_t at = 0; (at = text.find(opening, at)) != text.npos;) {
        at += opening.size();
        const std::string_view value = text.substr(at, text.find_first_of(closers, at) - at);
        if (value.find_first_of("{[\n") == value.npos)
            values.push_back(value);
        at += value.size();
    }
}

std::vector<std::string_view> valuesOf(std::string_view text)
{
    std::vector<std::string_view> values;
    if (isXml(text)) {
        findValues(text, "=\"", "\"", values);
        findValues(text, ">", "<", values);
    } else {
        findValues(text, "\": ", ",\n", values);
    }
    // Sorts by address, not by content. The two XML searches each start from the top, and
    // `mutateValues` has to meet the values from left to right.
    std::ranges::sort(values, {}, &std::string_view::data);
    return values;
}

} // namespace

std::size_t mutateValues(std::span<std::uint8_t> room, std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    const auto oneIn = [&](std::size_t count) { return random() % count == 0; };
    const auto anyOf = [&](const auto& choices) { return choices[random() % std::size(choices)]; };

    const std::string_view text = textOf(room.data(), size);
    const auto values = valuesOf(text);
    if (values.empty() || oneIn(3))
        return LLVMFuzzerMutate(room.data(), size, room.size());

    // Between 4 and 512, but no more than the number of values. With 100 values and a rarity of 4,
    // about 25 change; with 3 values, about one.
    const std::size_t rarity = std::min(values.size(), std::size_t{4} << random() % 8);
    std::string changed;
    const char* copiedUpTo = text.data();
    for (const std::string_view value : values) {
        // Values can overlap, as when an attribute contains >. One that starts inside a replaced
        // value is passed over.
        if (value.data() < copiedUpTo || !oneIn(rarity))
            continue;
        changed.append(copiedUpTo, value.data());
        changed += oneIn(3) ? anyOf(values) : isXml(text) && oneIn(4) ? anyOf(xmlExtremes) : anyOf(extremes);
        copiedUpTo = value.data() + value.size();
    }
    changed.append(copiedUpTo, text.data() + text.size());
    // `room` has not been written yet, so the input simply stays as it was.
    if (changed.size() > room.size())
        return size;
    std::ranges::copy(changed, room.begin());
    return changed.size();
}

} // namespace fuzz
