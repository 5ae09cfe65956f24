/*
 * Checks the sound tool against the audio host of the test fixture: registration by id, volumes,
 * and the end, pause and resumption of sounds. One silent sound of 1000 ms, "beep", is enough,
 * since the tests read channels, positions and volumes instead of listening. Speaker collects the
 * names of the sounds that are reported to it as ended.
 */
#include "playloom/tools/plSoundT.h"
#include "support/EngineTest.h"

using platform::Sound;
using testing::ElementsAre;

namespace {

class Speaker : public plElement {
    PL_CLASS(Speaker, plElement);

public:
    std::vector<std::string_view> ended;

private:
    PL_METHOD(void, onSoundEnd)(plSound& sound) { ended.push_back(sound.name().text()); }
};

class Sounds : public EngineTest {
protected:
    Sounds() { plSoundT::add(Sound::silence(1000), "beep"); }

    Speaker& speaker = pl::create<Speaker>();
};

TEST_F(Sounds, AnIdKeepsItsFirstSoundAndAnUnknownOneIsSilent)
{
    // The id is taken, so add() hands back the first sound of 1000 ms and drops the one of 5 ms.
    EXPECT_EQ(plSoundT::add(Sound::silence(5), "beep").lengthMs(), 1000);
    EXPECT_EQ(speaker.sound().play("beep")->length(), 1000);
    logged.clear();
    plSoundT::remove("beep");
    EXPECT_EQ(speaker.sound().play("beep"), nullptr);
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(Sounds, AChannelPlaysAtItsOwnVolumeTimesItsLayers)
{
    plSound& layered = *speaker.sound().play("beep", false, "ui");
    plSound& bare = *speaker.sound().play("beep");
    layered.setVolume(0.5);
    plSoundLayer& ui = plSoundT::layer("ui");
    ui.mute();
    // A volume set during the mute is kept for later: the channel stays at 0 now and comes to 0.5
    // * 0.8 = 0.4 after unMute().
    ui.setVolume(0.8);
    EXPECT_EQ(layered.channel()->volume(), 0);
    EXPECT_EQ(bare.channel()->volume(), 1);
    ui.unMute();
    EXPECT_DOUBLE_EQ(layered.channel()->volume(), 0.4);
}

TEST_F(Sounds, TheMasterMuteRemembersTheVolume)
{
    host.audio().setMasterVolume(0.7);
    plSoundT::mute();
    // A second mute must not remember the 0 of the first as the volume to return to.
    plSoundT::mute();
    EXPECT_EQ(plSoundT::volume(), 0.7);
    plSoundT::setVolume(0.3);
    EXPECT_EQ(host.audio().masterVolume(), 0);
    plSoundT::unMute();
    EXPECT_EQ(host.audio().masterVolume(), 0.3);
}

TEST_F(Sounds, OnlyASoundThatEndsByItselfIsReported)
{
    speaker.sound().play("beep");
    speaker.sound().stop();
    speaker.sound().play("beep", true);
    const plHandle<plSound> late = speaker.sound().playAt("beep", 900);
    host.advance(3000);
    // The first was stopped and the second loops, so the one report comes from the third, whose
    // handle is empty by now. The loop accounts for the channel still in use.
    EXPECT_THAT(speaker.ended, ElementsAre("beep"));
    EXPECT_FALSE(late);
    EXPECT_EQ(host.audio().channelsInUse(), 1);
    speaker.release();
    EXPECT_EQ(host.audio().channelsInUse(), 0);
}

TEST_F(Sounds, APausedSoundGoesOnWhereItStoppedIfAChannelIsFree)
{
    const plHandle<plSound> first = speaker.sound().play("beep", false, "ui");
    const plHandle<plSound> second = speaker.sound().play("beep");
    host.advance(400);
    speaker.sound().pause();
    host.advance(5000);
    plSoundT::layer("ui").mute();
    // Starting from 1 leaves exactly one channel free, so of the two paused sounds only the first
    // can go on.
    for (int i = 1; i < platform::Audio::channelCount; ++i)
        ASSERT_TRUE(speaker.sound().play("beep"));

    speaker.sound().resume();
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->channel()->positionMs(), 400, 1e-6);
    EXPECT_EQ(first->channel()->volume(), 0);
    EXPECT_FALSE(second);
    EXPECT_EQ(logged.back(), "out of sound channels for sound: beep ");
}

} // namespace
