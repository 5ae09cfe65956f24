/*
 * Turns the built-in level files into registered classes, so that a design can be made by its name
 * like any other type. link must run before find, which creates an asset of the named class, reads
 * its XML and lets the asset go again. Both the file paths and the registered names come from the
 * one list of names.
 */
#include "assets/AssetsLevels.h"

#include "assets/RequireBuiltIn.h"
#include "playloom/core/plVariant.h"
#include "playloom/pl.h"
#include "playloom/tools/plXMLT.h"

#include <algorithm>
#include <deque>

namespace {

constexpr std::string_view designNames[] = {
    "Level_1_xml",    "Level_2_xml",    "Level_3_xml",    "Level_4_xml",    "Level_5_xml",    "Level_6_xml",
    "Level_7_xml",    "Level_8_xml",    "Level_9_xml",    "Level_M1B1_xml", "Level_M1B2_xml", "Level_M1B3_xml",
    "Level_10_xml",   "Level_11_xml",   "Level_12_xml",   "Level_13_xml",   "Level_14_xml",   "Level_15_xml",
    "Level_16_xml",   "Level_17_xml",   "Level_18_xml",   "Level_19_xml",   "Level_20_xml",   "Level_21_xml",
    "Level_M2B1_xml", "Level_M2B2_xml", "Level_M2B3_xml", "Level_M2B4_xml", "Level_M2B5_xml", "Level_M2B6_xml",
    "Level_M2B7_xml", "Level_M2B8_xml", "Level_M2B9_xml", "Level_22_xml",   "Level_23_xml",   "Level_24_xml",
    "Level_25_xml",   "Level_26_xml",   "Level_27_xml",   "Level_28_xml",   "Level_29_xml",   "Level_30_xml",
    "Level_31_xml",   "Level_32_xml",   "Level_33_xml",   "Level_34_xml",   "Level_M3B1_xml", "Level_M3B2_xml"};

// A deque does not move its elements as it grows, so a class keeps its address while others are
// added.
std::deque<plVariant<plXMLAsset>> makeDesignClasses()
{
    std::deque<plVariant<plXMLAsset>> classes;
    for (const std::string_view name : designNames)
        classes.emplace_back(plXMLAsset::Variant{name, requireBuiltIn(AssetsLevels::fileOf(name))});
    return classes;
}

} // namespace

std::string AssetsLevels::fileOf(std::string_view name)
{
    // Names outside the list come back unchanged, so what follows can count on an underscore being
    // there.
    if (std::ranges::find(designNames, name) == std::end(designNames))
        return std::string(name);
    // Cuts at the last underscore: "Level_M1B1_xml" becomes "Level_M1B1" and then
    // "levels/Level_M1B1.xml".
    return "levels/" + std::string(name.substr(0, name.rfind('_'))) + ".xml";
}

void AssetsLevels::link()
{
    // Static, so the classes outlive this call and a second call does not build them again.
    static const auto designs = makeDesignClasses();
    for (const plClass& design : designs)
        pl::registerType(design.name(), design);
}

plXml AssetsLevels::find(std::string_view name)
{
    // The name comes from a data file, so it must not get an object of any other class made.
    const auto design = plType<plXMLAsset>::checked(pl::stype(name));
    // An unknown name gives a missing element without a fault, while a design that fails to parse
    // is reported below.
    if (!design)
        return {};
    plXMLAsset& asset = plFactory::root().create(design);
    const auto root = asset.read();
    // The asset serves for this one reading and is released whether or not it succeeded.
    asset.release();
    if (!root)
        pl::fault(root.error());
    return root ? *root : plXml();
}
