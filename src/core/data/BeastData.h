#pragma once

#include "core/data/DataView.h"
#include "core/data/Keys.h"
#include "platform/Geometry.h"
#include "playloom/utils/Text.h"

#include <optional>

/// An enemy's entry in the bestiary of gameInfo.xml.
struct BeastData : DataView {
    static int pageCount() { return static_cast<int>(bestiary().children("page").size()); }

    static std::vector<BeastData> onPage(int page)
    {
        return viewsOf<BeastData>(bestiary().child("page", "id", pl::toText(page)).children("beast"));
    }

    /// Its class in enemies.xml.
    std::string_view id() const { return xml.text("id"); }
    /// The icon's left edge, and how far its top is above the page's bottom line.
    std::optional<platform::Point> iconPlace() const { return point("x", "y"); }
    std::optional<platform::Point> cardCentre() const { return point("popX", "popY"); }

private:
    static plXml bestiary() { return dataFile(key::gameinfo_xml)["beastiary"]; }

    std::optional<platform::Point> point(std::string_view x, std::string_view y) const
    {
        if (xml.text(x).empty() || xml.text(y).empty())
            return std::nullopt;
        return platform::Point{static_cast<double>(xml.whole(x)), static_cast<double>(xml.whole(y))};
    }
};
