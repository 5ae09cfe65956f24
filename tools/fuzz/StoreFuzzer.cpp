// A store's file. The index and a slot have no names in common, so one text serves as both.

#include "fuzz/Mutation.h"
#include "fuzz/Tour.h"
#include "platform/TemporaryFolder.h"

namespace {

// Merges the veteran's records into one object. The indent of 0 matters: it puts a space after
// each colon and each member on its own line, which is how `mutateValues` recognises JSON values.
// A compact dump would have no such space.
std::string soundStore()
{
    auto both = nlohmann::json::object();
    for (const auto& [name, record] : fuzz::veteran().stores())
        both.update(record);
    return both.dump(0);
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t most, unsigned seed)
{
    static const std::string sound = soundStore();
    // An input under half the length of the sound text is replaced by it, if the buffer can hold
    // it.
    if (size < sound.size() / 2 && sound.size() <= most)
        size = sound.copy(reinterpret_cast<char*>(data), most);
    return fuzz::mutateValues({data, most}, size, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(fuzz::textOf(data, size));
    const platform::TemporaryFolder saves;
    for (const auto& [name, record] : fuzz::veteran().stores())
        saves.write(name + ".json", text);

    drive::Driver game({.seed = size, .saveFolder = saves.path()});
    // Text that is not JSON must still let the game reach its first screen; failing that, the
    // abort counts as a crash.
    if (nlohmann::json::accept(text))
        fuzz::tour(game);
    else if (!game.awaitScreen("ProfileSelect"))
        std::abort();
    return 0;
}
