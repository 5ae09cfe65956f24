/*
 * Names the stores of the index and of the slots, and works out a slot's totals from its record
 * tree. The readers look sections up with `find` and clamp what they get, so an absent section
 * counts as nothing. `keepInBounds` writes back through the same clamps, so that stored figures
 * and shown totals agree.
 */
#include "core/profile/SaveData.h"

#include "core/profile/Messages.h"
#include "core/profile/SaveKeys.h"

#include <algorithm>

// Both names begin with the save path, so a store is found again only while that global holds the
// same value.
std::string indexStoreName()
{
    return plGlobalsT::get(key::savePath).value_or("") + "_profiles";
}

std::string slotStoreName(int slot)
{
    return plGlobalsT::get(key::savePath).value_or("") + "_profile" + pl::toText(slot);
}

namespace {

constexpr plField<int> medalCounters[] = {saved::killsBadges, saved::lootBadges, saved::timeBadges, saved::bonusBadges};

/// A count that the record holds, in bounds: none below 0, and none beyond what a whole number holds.
std::optional<int> countIn(const plRecord& record, plField<int> field)
{
    const auto count = record.get(field);
    return count ? std::optional(std::max(*count, 0)) : std::nullopt;
}

/// Writes the count as it reads, where the record holds one that is out of bounds or not whole.
void keepCountIn(const plRecord& record, plField<int> field)
{
    const auto count = countIn(record, field);
    // Compares the raw number with the clamped count: -3 reads as 0 and is rewritten, while 7 is
    // left alone. A field without a count is not created.
    if (count && record.number(field.name) != double(*count))
        record.set(field, *count);
}

/// Calls `visit` with each record that the record holds.
template <class Visit>
void eachInner(const plRecord& record, const Visit& visit)
{
    for (const std::string& key : record.keys())
        if (const auto inner = record.find(key))
            visit(*inner);
}

} // namespace

std::int64_t SlotData::gold() const
{
    const auto purse = root.find(saved::purse);
    // A stored -5 gives 0, and 2'000'000'000 gives 999'999'999.
    return std::clamp<std::int64_t>(purse ? purse->get(saved::gold).value_or(0) : 0, 0, mostGold);
}

int SlotData::badges() const
{
    // Summed as a double, because four counters at 2'147'483'647 add up to 8'589'934'588, more
    // than an int holds.
    double total = 0;
    if (const auto progress = root.find(saved::progress))
        for (const auto counter : medalCounters)
            total += countIn(*progress, counter).value_or(0);
    return pl::toWhole(total);
}

bool SlotData::holdsProgress() const
{
    bool won = false;
    if (const auto progress = root.find(saved::progress))
        if (const auto maps = progress->find(saved::levelBlob))
            eachInner(*maps, [&](const plRecord& levels) {
                // Levels lie two deep, under their map and then their id, hence the nested visits.
                eachInner(levels, [&](const plRecord& level) { won |= level.isTrue(saved::won); });
            });
    return won || gold() > 0 || badges() > 0;
}

void SlotData::keepInBounds() const
{
    if (const auto purse = root.find(saved::purse)) {
        // The raw figure is read first, so that a purse without gold is not given any.
        const auto held = purse->number(saved::gold.name);
        if (held && *held != double(gold()))
            purse->set(saved::gold, gold());
    }
    if (const auto progress = root.find(saved::progress)) {
        for (const auto counter : medalCounters)
            keepCountIn(*progress, counter);
        if (const auto maps = progress->find(saved::levelBlob))
            eachInner(*maps, [](const plRecord& levels) {
                eachInner(levels, [](const plRecord& level) {
                    for (const auto best : {saved::timeTaken, saved::lootTaken, saved::killCount})
                        keepCountIn(level, best);
                });
            });
    }
    if (const auto inventory = root.find(saved::inventory))
        if (const auto squads = inventory->find(saved::squadsBlob))
            eachInner(*squads, [](const plRecord& squad) { keepCountIn(squad, saved::units); });
}
