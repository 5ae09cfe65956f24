#pragma once

#include "playloom/utils/plXml.h"

#include <string>
#include <string_view>

/// The level designs that are built into the program.
namespace AssetsLevels {

/// Enters each in the factory under the name by which levels.xml knows it, such as "Level_1_xml".
void link();

/// The file of a built-in design: "levels/Level_1.xml" for "Level_1_xml". Any other name stands for itself.
std::string fileOf(std::string_view name);

/// The design's root element; a missing one unless a design is registered under the name.
plXml find(std::string_view name);

} // namespace AssetsLevels
