#pragma once

#include "playloom/utils/plXml.h"

#include <string_view>

/// The level designs that are built into the program.
namespace AssetsLevels {

/// Enters each in the factory under the name by which levels.xml knows it, such as "Level_1_xml".
void link();

/// The design's root element; a missing one unless a design is registered under the name.
plXml find(std::string_view name);

} // namespace AssetsLevels
