/*
 * Answers from the data files what a ware's unlocking takes and whether an entry belongs to this
 * installation.
 */
#include "core/data/WareData.h"

#include "core/data/Keys.h"

UnlockRule WareData::unlock() const
{
    const plXml unlock = xml["unlock"];
    const std::string_view condition = unlock.text("condition");
    if (condition == "badges")
        return {.condition = UnlockRule::Condition::badges, .badges = unlock.whole()};
    if (condition != "levelCompletion")
        return {};

    auto ids = pl::split(unlock.text());
    // Pads a short list with empty ids, so both reads below stay in range.
    ids.resize(2);
    return {.condition = UnlockRule::Condition::levelCompletion, .mapId = ids[0], .levelId = ids[1]};
}

bool isPresent(const DataView& entry)
{
    const std::string_view pack = entry.xml.text("pack");
    // A missing element names no pack either, and comes out false here.
    if (pack.empty())
        return static_cast<bool>(entry);
    const std::string packId = "com.kelvorn.tessarind." + std::string(pack);
    return dataFile(key::products_xml).descendant("pack", "id", packId).isTrue("available");
}
