#include "core/profile/SaveData.h"

#include "core/profile/Messages.h"
#include "core/profile/SaveKeys.h"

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
    const auto purse = root.find(saved::purse);
    return purse ? purse->get(saved::gold).value_or(0) : 0;
}

int SlotData::badges() const
{
    double total = 0;
    if (const auto progress = root.find(saved::progress))
        for (const auto counter : {saved::killsBadges, saved::lootBadges, saved::timeBadges, saved::bonusBadges})
            total += progress->get(counter).value_or(0);
    return pl::toWhole(total);
}
