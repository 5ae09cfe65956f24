// A texture file: BC3 blocks in a DDS container, or a PNG.

#include "fuzz/Mutation.h"
#include "platform/display/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (auto bitmap = platform::Bitmap::fromBytes(std::string(fuzz::textOf(data, size))))
        (void)bitmap->takePixels();
    return 0;
}
