#pragma once

#include "playloom/tools/plGlobalsT.h"
#include "playloom/utils/plXml.h"

/// The root elements of the data files, which are read once at start-up and stay for the whole run.
namespace key {

inline plGlobal<plXml> castles_xml{"castles_xml"};
inline plGlobal<plXml> squads_xml{"squads_xml"};
inline plGlobal<plXml> enemies_xml{"enemies_xml"};
inline plGlobal<plXml> levels_xml{"levels_xml"};
inline plGlobal<plXml> maps_xml{"maps_xml"};
inline plGlobal<plXml> gameinfo_xml{"gameinfo_xml"};
inline plGlobal<plXml> tutorials_xml{"tutorials_xml"};
inline plGlobal<plXml> products_xml{"products_xml"};

} // namespace key

/// A missing element while the file is not loaded.
inline plXml dataFile(const plGlobal<plXml>& key)
{
    return plGlobalsT::get(key).value_or(plXml());
}
