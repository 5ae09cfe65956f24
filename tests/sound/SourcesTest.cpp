/*
 * Feeds short recipe and score texts to the readers and checks the error that comes out or the
 * sound that is rendered. A mistake in a recipe's text has to surface while reading, but a blow
 * that is too loud or a score that plays wrong has to surface in render, so those tests hand
 * render itself to the matcher, which calls it. Only a telling part of each message is compared.
 */
#include "sound/Sources.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace bake::sound {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SoundSources, AMistakeInARecipeIsReportedWithItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"  noise band=900 for=.1", "a.sfx:1: a layer must follow"},
        {"../thud level=-20", "a.sfx:1: an id is made of"},
        {"# A thud.\nthud", "a.sfx:2: 'thud' needs a value for 'level'"},
        {"thud level=-20\n  noise band=900 for=.1 gian=3", "a.sfx:2: 'noise' has no setting 'gian'"},
        {"thud level=-20\n  noise band=900,nan for=.1", "a.sfx:2: 'band' takes a number from"},
        {"thud level=-20\n  kazoo play=C4 for=.1", "a.sfx:2: there is no instrument 'kazoo'"},
        {"thud level=-20\n\n  harp play=H4 for=.1", "a.sfx:3: 'H4' is neither"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { readRecipes("a.sfx", mistake.first, SOUND_FONT); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
}

TEST(SoundSources, ABlowMasteredSoLoudThatTheCeilingFlattensItIsRefused)
{
    // Everything but the level stays the same, so the 20 dB between the two calls below alone
    // decide whether render throws.
    const auto thud = [](int level) {
        return readRecipes("a.sfx", fmt::format("thud level={}\n  stone pitch=300 for=.1\n", level), SOUND_FONT)[0];
    };
    EXPECT_NO_THROW(thud(-30).render());
    EXPECT_THAT(thud(-10).render, ThrowsMessage<std::runtime_error>(HasSubstr("lower the level")));
}

TEST(SoundSources, AScoreThatWouldPlayWrongIsStopped)
{
    const std::pair<const char*, const char*> cases[] = {
        {"K:C\nCDEF|CDE|CDEF|", "has 3 time units"},
        // The key sharpens F, which the drum map then misses: key 66 is a timbale.
        {"K:D\n%%MIDI channel 10\n%%MIDI drummap F 62\nFFFF|", "a drum falls on key 66"},
        {"K:C\n%%MIDI channel 10\nGGGG|", "a drum falls on key 67, which is not in the kit"},
        // The drum map lets go of one of its drums for the other.
        {"K:C\n%%MIDI channel 10\n%%MIDI drummap D 64\n%%MIDI drummap F 62\nDFDF|",
         "key 62 of channel 10 is pressed 2 times but let go 0"},
    };
    // Each body opens with its K: field, which ends an ABC header, so the shared fields have to
    // come before it. With M:4/4 and L:1/4 a bar holds four units, which is why CDE falls one
    // short.
    for (const auto& [body, mistake] : cases) {
        const std::string text =
            fmt::format("X:1\n%%bake loudness=-20 drums=slap-conga,low-conga\nM:4/4\nL:1/4\n{}\n", body);
        EXPECT_THAT(readScore("a.abc", text, SOUND_FONT).render, ThrowsMessage<std::runtime_error>(HasSubstr(mistake)))
            << body;
    }
}

TEST(SoundSources, ARecipeRendersTheSameWhereverItStands)
{
    // The scattered stones are what could differ between two renderings, so the recipe needs them
    // for the comparison to mean something.
    const std::string thud = "thud level=-30\n  stone pitch=300 for=.1 count=3 over=.2 scatter=1\n"
                             "  woodblock play=C4 for=.1\n  sox reverb\n";
    // The recipe is the last in both files, hence back(): it stands alone in the first and follows
    // another in the second, under a different file name.
    const Source alone = readRecipes("a.sfx", thud, SOUND_FONT).back();
    const Source second = readRecipes("b.sfx", "hiss level=-30\n  noise band=900 for=1\n" + thud, SOUND_FONT).back();
    EXPECT_EQ(alone.text, second.text);
    // The comparison is exact, without a tolerance, so a single differing sample fails it.
    EXPECT_TRUE(alone.render() == second.render());
}

} // namespace
} // namespace bake::sound
