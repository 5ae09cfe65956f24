#pragma once

#include <optional>
#include <string_view>

/// The bytes of a file that is compiled into the program, valid for the whole run: "sounds/<id>.ogg",
/// "levels/<name>.xml", "textures/<stem>.png" and ".xml" of the built-in atlases, the texture list "textures.xml", and
/// the files of content/builtin.
std::optional<std::string_view> builtInFile(std::string_view path);
