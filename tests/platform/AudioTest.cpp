#include "platform/HeadlessHost.h"
#include "platform/audio/Headroom.h"
#include "platform/audio/Mixer.h"

#include <gmock/gmock.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <new>
#include <random>

namespace platform {
namespace {

using namespace testing;

/// A recording at half the mixer's rate of the samples that `sampleAt` gives for each of its `frames`.
Sound encode(const std::function<float(int)>& sampleAt, int frames, const std::string& name)
{
    constexpr int rate = Mixer::sampleRate / 2;
    vorbis_info info;
    vorbis_dsp_state encoder;
    vorbis_block block;
    vorbis_comment comment{};
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, rate, 0.8F);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1);

    std::string file;
    const auto write = [&](ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        for (ogg_page page; ogg_stream_flush(&stream, &page);)
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    std::ranges::for_each(headers, write);

    float* samples = *vorbis_analysis_buffer(&encoder, frames);
    for (int i = 0; i < frames; ++i)
        samples[i] = sampleAt(i);
    vorbis_analysis_wrote(&encoder, frames);
    vorbis_analysis_wrote(&encoder, 0);
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1; write(packet))
        vorbis_analysis(&block, &packet);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_info_clear(&info);
    return Sound::fromBytes(file, name);
}

/// About as loud as one of the game's effects, which the mixer plays as it is.
constexpr float quiet = 0.04F;

/// Half a second of silence and then half a second of a tone.
Sound silenceThenTone(float amplitude = quiet)
{
    constexpr int frames = Mixer::sampleRate / 2;
    return encode([=](int i) { return i < frames / 2 ? 0 : amplitude * std::sin(0.1F * static_cast<float>(i)); },
                  frames, "tone");
}

/// Two seconds of noise, which copies started at different times, or noises of different seeds, add up as powers.
Sound noise(float amplitude, unsigned seed = 7)
{
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> between(-amplitude, amplitude);
    return encode([&](int) { return between(random); }, Mixer::sampleRate, "noise");
}

float levelOf(std::span<const StereoSample> samples)
{
    double sum = 0;
    for (const StereoSample& sample : samples)
        sum += sample.left * sample.left + sample.right * sample.right;
    return static_cast<float>(10 * std::log10(sum / (2.0 * static_cast<double>(samples.size()))));
}

/// A host whose sound goes through a mixer that is pulled as a test asks.
struct Listening {
    Listening() { audio.setSink(&mixer); }

    /// The next `ms`, as a whole and by its two buses.
    struct Heard {
        std::vector<StereoSample> out, effects, music;
    };
    Heard hear(int ms)
    {
        host.advance(0);
        const std::size_t frames = Mixer::sampleRate * ms / 1000;
        Heard heard{std::vector<StereoSample>(frames), std::vector<StereoSample>(frames),
                    std::vector<StereoSample>(frames)};
        mixer.mix(heard.out, heard.effects, heard.music);
        return heard;
    }

    /// The loudest sample of the next `ms`.
    float peakOver(int ms)
    {
        const Heard heard = hear(ms);
        return std::ranges::max_element(heard.out, {}, &StereoSample::right)->right;
    }

    Mixer mixer;
    HeadlessHost host;
    Audio& audio = host.audio();
};

struct Channels : Test, Listening {};

/// The address sanitizer keeps the heap to itself, and a program of its own that took the heap's operators over would
/// have it see their blocks given back the wrong way.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool heapIsWatched = false;
#else
constexpr bool heapIsWatched = true;
#endif

/// Counts what is taken from the heap and given back on this thread while it lives.
class HeapWatch {
public:
    HeapWatch() { watching = this; }
    ~HeapWatch() { watching = nullptr; }
    HeapWatch(const HeapWatch&) = delete;
    HeapWatch& operator=(const HeapWatch&) = delete;

    int uses() const { return uses_; }

    static void noteUse()
    {
        if (watching)
            ++watching->uses_;
    }

private:
    static thread_local HeapWatch* watching;
    int uses_ = 0;
};
thread_local HeapWatch* HeapWatch::watching = nullptr;

TEST_F(Channels, EndOnceAfterTheirRepeatsAndFreeTheirPlace)
{
    auto channel = audio.play(Sound::silence(1000), 2400, 1);
    std::vector<double> ends;
    channel->onEnd([&] { ends.push_back(now()); });

    host.advance(700);
    EXPECT_EQ(channel->positionMs(), 100);
    host.advance(5000);

    EXPECT_THAT(ends, ElementsAre(1600));
    EXPECT_EQ(audio.channelsInUse(), 0);
}

TEST_F(Channels, RunOut)
{
    std::vector<std::unique_ptr<SoundChannel>> playing;
    for (int i = 0; i <= Audio::channelCount; ++i)
        playing.push_back(audio.play(Sound::silence(100)));
    EXPECT_THAT(playing, Contains(IsNull()).Times(1));

    playing.front().reset();
    EXPECT_TRUE(audio.play(Sound::silence(100)));
}

TEST_F(Channels, AreHeardFromTheirStartPositionAndRepeatFromTheBeginning)
{
    auto channel = audio.play(silenceThenTone(), 750, 1);
    channel->setVolume(0.8);
    audio.setMasterVolume(0.5);

    EXPECT_NEAR(peakOver(300), 0.4 * quiet, 0.04 * quiet);
    EXPECT_NEAR(peakOver(400), 0, 0.02 * quiet);
    EXPECT_NEAR(peakOver(100), 0.4 * quiet, 0.04 * quiet);

    // It fades out over the next block, and the limiter's look-ahead holds back the last millisecond and a half.
    channel.reset();
    peakOver(10);
    EXPECT_LT(peakOver(2), 0.1 * quiet);
    EXPECT_EQ(peakOver(100), 0);
}

TEST_F(Channels, KeepTimeWhileTheyAreSilent)
{
    const auto channel = audio.play(silenceThenTone(), 0, 2);
    channel->setVolume(0);
    EXPECT_EQ(peakOver(1600), 0);

    channel->setVolume(1);
    EXPECT_NEAR(peakOver(420), quiet, 0.1 * quiet);
    EXPECT_NEAR(peakOver(450), 0, 0.04 * quiet);
    EXPECT_NEAR(peakOver(550), quiet, 0.1 * quiet);
    EXPECT_EQ(peakOver(1000), 0);
}

TEST_F(Channels, NeverClipTogether)
{
    // Ten loud sounds that happen to be alike, not ten copies of one.
    const Sound tone = silenceThenTone(0.5F);
    constexpr int channels = 10;
    std::vector<std::unique_ptr<SoundChannel>> playing;
    playing.reserve(channels);
    for (int i = 0; i < channels; ++i)
        playing.push_back(audio.play(Sound::fromBytes(tone.bytes(), "tone")));
    // Held under full scale with room for what rises between the samples.
    const auto ceiling = static_cast<float>(std::pow(10, headroom::ceilingDb / 20));
    EXPECT_THAT(peakOver(1000), AllOf(Gt(ceiling - 0.05F), Le(ceiling)));
}

TEST_F(Channels, StartedTogetherSoundOnceAtTheLoudestOfTheirVolumes)
{
    // Eight fortress cards answer one tap.
    const Sound tone = silenceThenTone();
    const float one = [&] {
        const auto alone = audio.play(tone);
        return peakOver(1000);
    }();

    std::vector<std::unique_ptr<SoundChannel>> copies;
    for (int i = 0; i < 8; ++i) {
        copies.push_back(audio.play(tone));
        copies.back()->setVolume(i == 3 ? 1 : 0.4);
    }
    EXPECT_NEAR(20 * std::log10(peakOver(750) / one), 0, 0.5);

    // Each copy is still a channel of its own: stopping the loudest leaves the others.
    copies[3].reset();
    peakOver(20);
    EXPECT_NEAR(peakOver(200), 0.4 * one, 0.05 * one);
    EXPECT_EQ(audio.channelsInUse(), 7);
    copies.clear();
    peakOver(20);
    EXPECT_EQ(peakOver(200), 0);
}

TEST_F(Channels, ACrashOfThreeEffectsIsHeldFirmlyOnlyAsItStrikes)
{
    // Three different sounds that happen to be in step, such as a blow, a fall and the loot it frees, start in one
    // tick; quiet enough that the din is not yet held back.
    const std::string tone =
        encode([](int i) { return 0.01F * std::sin(0.1F * static_cast<float>(i)); }, Mixer::sampleRate / 2, "tone")
            .bytes();
    const float one = [&] {
        const auto alone = audio.play(Sound::fromBytes(tone, "tone"));
        return peakOver(300);
    }();
    std::vector<std::unique_ptr<SoundChannel>> crash;
    for (int i = 0; i < 3; ++i)
        crash.push_back(audio.play(Sound::fromBytes(tone, "tone")));

    // Held as powers they would peak 8 dB over one: 3 x sqrt((1 + ln 3) / 3). As they strike, by their volumes.
    const float struck = 20 * std::log10(peakOver(30) / one);
    EXPECT_NEAR(struck, 20 * std::log10(1 + std::log(3.0F)), 0.3);
    hear(70);
    EXPECT_NEAR(20 * std::log10(peakOver(200) / one), 20 * std::log10(std::sqrt(3 * (1 + std::log(3.0F)))), 0.3)
        << "after the first moment they are held as any three sounds";
}

TEST_F(Channels, CopiesThatOverlapSoundLikeACrowdNotAWall)
{
    const Sound hiss = noise(0.02F);
    const float one = [&] {
        const auto alone = audio.play(hiss);
        return levelOf(hear(1000).out);
    }();

    // Started a tick apart, so that they are out of step and add up as powers: 9 dB for eight.
    std::vector<std::unique_ptr<SoundChannel>> copies;
    for (int i = 0; i < 8; ++i) {
        copies.push_back(audio.play(hiss));
        hear(1000 / 30);
    }
    const float crowd = levelOf(hear(500).out);
    EXPECT_GT(crowd, one + 3);
    EXPECT_LT(crowd, one + 5.5);

    // Quieter copies, such as goblins far away, are let through as they are.
    for (auto& copy : copies)
        copy->setVolume(0.3);
    hear(20);
    EXPECT_NEAR(levelOf(hear(500).out), one + 9 + 20 * std::log10(0.3F), 1);
}

TEST(Music, IsTurnedByNothingButItsOwnVolume)
{
    // Music at the level of the game's scores, and what may happen around it: a countdown's tick as loud as the
    // sharpest blows, or a din of effects that is already going when the music starts.
    const Sound music = noise(0.1F, 1);
    const Sound tick = encode(
        [](int i) { return 0.5F * std::exp(-static_cast<float>(i) / 300) * std::sin(0.4F * static_cast<float>(i)); },
        Mixer::sampleRate / 28, "tick");
    const Sound din = noise(0.2F, 2);
    struct Case {
        const char* what;
        const Sound* before;
        const Sound* after;
    };
    const auto musicLevels = [&](const Case& around) {
        Listening speakers;
        std::unique_ptr<SoundChannel> before;
        if (around.before) {
            before = speakers.audio.play(*around.before, 0, 100);
            speakers.hear(2000);
        }
        const auto track = speakers.audio.play(music, 0, 100, Bus::music);
        speakers.hear(500);
        const auto after = around.after ? speakers.audio.play(*around.after) : nullptr;
        std::vector<float> levels;
        for (int piece = 0; piece < 40; ++piece)
            levels.push_back(levelOf(speakers.hear(50).music));
        return levels;
    };
    const std::vector<float> alone = musicLevels({"alone", nullptr, nullptr});
    for (const Case& around : {Case{"a lone tick", nullptr, &tick}, Case{"a din before it", &din, nullptr}}) {
        const std::vector<float> levels = musicLevels(around);
        for (std::size_t piece = 0; piece < levels.size(); ++piece)
            EXPECT_NEAR(levels[piece], alone[piece], 1) << around.what << ", " << 50 * piece << " ms on";
    }
}

TEST(Volumes, OutOfAllReasonLeaveNoTrace)
{
    // A volume far beyond reason, and then the usual one again, whether a sound's or the volume over all.
    const Sound hiss = noise(0.1F);
    const auto play = [&](double outOfReason, bool overAll) {
        Listening speakers;
        const auto effect = speakers.audio.play(hiss, 0, 100);
        const auto music = speakers.audio.play(noise(0.1F, 3), 0, 100, Bus::music);
        const auto setVolume = [&](double volume) {
            overAll ? speakers.audio.setMasterVolume(volume) : effect->setVolume(volume);
        };
        setVolume(outOfReason);
        std::vector<StereoSample> heard;
        const auto listen = [&](int ms) {
            const Listening::Heard part = speakers.hear(ms);
            for (const auto& bus : {part.out, part.effects, part.music})
                heard.insert(heard.end(), bus.begin(), bus.end());
            return levelOf(part.out);
        };
        listen(500);
        setVolume(1);
        listen(5000);
        const float level = listen(500);
        EXPECT_TRUE(std::ranges::all_of(heard, [](StereoSample s) { return std::isfinite(s.left + s.right); }));
        return level;
    };
    const float usual = play(1, false);
    for (const double outOfReason : {1e20, 1e300, std::numeric_limits<double>::infinity()}) {
        for (const bool overAll : {false, true}) {
            SCOPED_TRACE(testing::Message() << outOfReason << (overAll ? " over all" : " for one sound"));
            EXPECT_NEAR(play(outOfReason, overAll), usual, 1);
        }
    }
}

TEST(Crowds, LetGoOfASoundOnceTheOthersHaveEnded)
{
    // A loop that started in the same turn as two short sounds; quiet enough that their din is not held back.
    const Sound loop = noise(0.02F, 5);
    const auto loopLevel = [&](bool withOthers) {
        Listening speakers;
        const auto looped = speakers.audio.play(loop, 0, 100);
        const auto first = withOthers ? speakers.audio.play(silenceThenTone()) : nullptr;
        const auto second = withOthers ? speakers.audio.play(noise(0.02F, 6)) : nullptr;
        speakers.hear(4000);
        return levelOf(speakers.hear(1000).out);
    };
    const float alone = loopLevel(false);
    EXPECT_NEAR(loopLevel(true), alone, 0.2);
}

TEST_F(Channels, AreMixedWithoutTouchingTheHeap)
{
    if (!heapIsWatched)
        GTEST_SKIP() << "the sanitizer keeps the heap";
    // Sounds start, crowd, repeat, stop and end on their own between and during the mixes.
    const Sound hiss = noise(0.05F);
    const Sound tone = silenceThenTone();
    std::vector<std::unique_ptr<SoundChannel>> playing;
    for (int i = 0; i < 6; ++i)
        playing.push_back(audio.play(i % 2 == 0 ? hiss : tone, 0, i % 3));
    playing.push_back(audio.play(noise(0.05F, 2), 0, 100, Bus::music));
    host.advance(0);
    std::vector<StereoSample> out(Mixer::sampleRate / 4);
    std::vector<StereoSample> effects(out.size());
    std::vector<StereoSample> music(out.size());
    for (int round = 0; round < 16; ++round) {
        if (round % 4 == 3) {
            playing.erase(playing.begin());
            playing.push_back(audio.play(round % 8 == 3 ? hiss : tone));
            host.advance(0);
        }
        const HeapWatch watch;
        if (round % 2 == 0)
            mixer.mix(out, effects, music);
        else
            mixer.mix(out);
        EXPECT_EQ(watch.uses(), 0) << "in round " << round;
    }
}

TEST_F(Channels, ABusyBattleIsHeldBackButABlowKeepsItsEdge)
{
    // Different sounds, so that it is their din and not their copies that grows: at first as they are, and then
    // held to a quarter of their rise over where the mixer begins to hold the effects back.
    std::vector<std::unique_ptr<SoundChannel>> din;
    for (unsigned seed = 1; seed <= 4; ++seed)
        din.push_back(audio.play(noise(0.12F, seed), 0, 100));
    // Past the first moment of their strike, which is held a little more.
    hear(40);
    const float first = levelOf(hear(50).out);
    ASSERT_GT(first, -20);
    hear(3000);
    EXPECT_NEAR(levelOf(hear(500).out), first - 0.75 * (first - Mixer::levelAboveDb), 1);
}

TEST_F(Channels, AMissingSoundWarnsOnceAndEndsAtOnce)
{
    int warnings = 0;
    int ends = 0;
    const auto hook = host.warned.connect([&](auto&) { ++warnings; });
    const Sound missing = Sound::fromFile("absent.ogg");
    const auto once = audio.play(missing);
    const auto looped = audio.play(missing, 0, 100);
    once->onEnd([&] { ++ends; });
    looped->onEnd([&] { ++ends; });

    EXPECT_EQ(peakOver(10), 0);
    host.advance(10);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace platform

#if !defined(__SANITIZE_ADDRESS__)
// Every allocation of the tests passes here, so that a test can tell whether mixing takes any.
void* operator new(std::size_t size)
{
    platform::HeapWatch::noteUse();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    if (memory)
        platform::HeapWatch::noteUse();
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}
#endif
