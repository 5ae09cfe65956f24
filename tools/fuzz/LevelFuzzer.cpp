// A level design, which is then played.

#include "core/profile/Profile.h"
#include "fuzz/Mutation.h"
#include "fuzz/Tour.h"
#include "playloom/core/plVariant.h"
#include "playloom/pl.h"
#include "playloom/tools/plXMLT.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t most, unsigned seed)
{
    return fuzz::mutateValues({data, most}, size, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr int battleSeconds = 40;
    // A class lives for good, so each design is written over the one before.
    static std::string text(100'000, ' ');
    static const plVariant<plXMLAsset> design{{"FuzzedLevel", text}};
    std::ranges::fill(text, ' ');
    fuzz::textOf(data, size).copy(text.data(), text.size());
    if (!plXml::parse(text))
        return 0;

    const drive::Veteran& player = fuzz::veteran();
    drive::Driver game;
    player.moveInto(game.host());
    if (!fuzz::chooseProfile(game))
        std::abort();
    pl::registerType(Profile::current()->currentLevelXML().design(), design);
    fuzz::fight(game, battleSeconds);
    return 0;
}
