/*
 * Reads one tip by its id; its `content` element carries both the frame's name, as text, and the
 * atlas, as an attribute.
 */
#pragma once

#include "core/data/DataView.h"
#include "core/data/Keys.h"

/// A battle tip of gameInfo.xml.
struct TipData : DataView {
    static TipData find(std::string_view id) { return {{dataFile(key::gameinfo_xml)["tips"].child("tip", "id", id)}}; }

    std::string_view title() const { return xml["title"].text(); }
    std::string_view copy() const { return xml["copy"].text(); }
    std::string_view atlas() const { return xml["content"].text("atlas"); }
    std::string_view frame() const { return xml["content"].text(); }
};
