#include "platform/HeadlessHost.h"
#include "platform/audio/Mixer.h"

#include <gmock/gmock.h>
#include <vorbis/vorbisenc.h>

#include <cmath>

namespace platform {
namespace {

using namespace testing;

/// Half a second of silence and then half a second of a tone of amplitude 0.5, at half the mixer's rate.
Sound silenceThenTone()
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

    float* samples = *vorbis_analysis_buffer(&encoder, rate);
    for (int i = 0; i < rate; ++i)
        samples[i] = i < rate / 2 ? 0 : 0.5F * std::sin(0.1F * static_cast<float>(i));
    vorbis_analysis_wrote(&encoder, rate);
    vorbis_analysis_wrote(&encoder, 0);
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1; write(packet))
        vorbis_analysis(&block, &packet);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_info_clear(&info);
    return Sound::fromBytes(file, "tone");
}

struct Channels : Test {
    Channels() { audio.setSink(&mixer); }

    /// The loudest sample of the next `ms`.
    float peakOver(int ms)
    {
        host.advance(0);
        std::vector<StereoSample> heard(Mixer::sampleRate * ms / 1000);
        mixer.mix(heard);
        return std::ranges::max_element(heard, {}, &StereoSample::right)->right;
    }

    Mixer mixer;
    HeadlessHost host;
    Audio& audio = host.audio();
};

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

    EXPECT_NEAR(peakOver(300), 0.2, 0.02);
    EXPECT_NEAR(peakOver(400), 0, 0.01);
    EXPECT_NEAR(peakOver(100), 0.2, 0.02);

    // It fades out over the next block, and the limiter's look-ahead holds back the last millisecond and a half.
    channel.reset();
    peakOver(10);
    EXPECT_LT(peakOver(2), 0.05);
    EXPECT_EQ(peakOver(100), 0);
}

TEST_F(Channels, KeepTimeWhileTheyAreSilent)
{
    const auto channel = audio.play(silenceThenTone(), 0, 2);
    channel->setVolume(0);
    EXPECT_EQ(peakOver(1600), 0);

    channel->setVolume(1);
    EXPECT_NEAR(peakOver(420), 0.5, 0.05);
    EXPECT_NEAR(peakOver(450), 0, 0.02);
    EXPECT_NEAR(peakOver(550), 0.5, 0.05);
    EXPECT_EQ(peakOver(1000), 0);
}

TEST_F(Channels, NeverClipTogether)
{
    const Sound tone = silenceThenTone();
    constexpr int channels = 10;
    std::vector<std::unique_ptr<SoundChannel>> playing;
    playing.reserve(channels);
    for (int i = 0; i < channels; ++i)
        playing.push_back(audio.play(tone));
    // Held under full scale with room for what rises between the samples.
    EXPECT_THAT(peakOver(1000), AllOf(Gt(0.7), Le(0.75)));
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
