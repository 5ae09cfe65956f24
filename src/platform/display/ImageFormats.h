#pragma once

#include "platform/Result.h"
#include "platform/display/Pixels.h"

#include <string_view>

namespace platform {

struct ImageSize {
    int width = 0;
    int height = 0;
};

/// The size that a PNG file or a DDS file of BC3 blocks declares, if the file is whole. Decodes nothing.
Result<ImageSize> inspectImage(std::string_view file);

/// Any thread may call it.
Result<Pixels> decodeImage(std::string_view file);

} // namespace platform
