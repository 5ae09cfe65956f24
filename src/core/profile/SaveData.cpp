#include "core/profile/SaveData.h"

#include "core/profile/Messages.h"

std::string indexStoreName()
{
    return plGlobalsT::get(key::savePath).value_or("") + "_profiles";
}

std::string slotStoreName(int slot)
{
    return plGlobalsT::get(key::savePath).value_or("") + "_profile" + pl::toText(slot);
}

std::int64_t SlotData::gold() const
{
    const auto purse = root.find("purse");
    return purse ? pl::toWhole<std::int64_t>(purse->number("gold").value_or(0)) : 0;
}

int SlotData::badges() const
{
    double total = 0;
    if (const auto progress = root.find("progress"))
        for (const auto counter : {"killsBadges", "lootBadges", "timeBadges", "bonusBadges"})
            total += progress->whole(counter).value_or(0);
    return pl::toWhole(total);
}
