// A data file. It stands in for the one that has the same root element.

#include "fuzz/Mutation.h"
#include "fuzz/Tour.h"
#include "platform/Files.h"
#include "platform/TemporaryFolder.h"
#include "playloom/utils/plXml.h"

namespace fs = std::filesystem;

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t most, unsigned seed)
{
    return fuzz::mutateValues({data, most}, size, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(fuzz::textOf(data, size));
    const auto root = plXml::parse(text);
    if (!root)
        return 0;

    const platform::TemporaryFolder folder;
    for (const fs::path& entry : fs::directory_iterator(platform::programFolder())) {
        if (entry.extension() == ".xml" && plXml::parse(*platform::readPath(entry))->name() == root->name())
            folder.write(entry.filename(), text);
        else
            fs::create_symlink(entry, folder / entry.filename());
    }

    const drive::Veteran& player = fuzz::veteran();
    drive::Driver game({.seed = size, .dataFolder = folder.path()});
    // Only a new player meets the tutorials and the opening story.
    if (root->name() != "tutorials" && (root->name() != "gameInfo" || size % 2 == 0))
        player.moveInto(game.host());
    fuzz::tour(game);
    return 0;
}
