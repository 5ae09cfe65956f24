/*
 * Opens the default sound device and lets its callback fill each buffer from the mixer.
 */
#include "platform/sdl/Speaker.h"

namespace platform {

namespace {
constexpr Uint16 blockSamples = 1024;
}

Speaker::Speaker()
{
    const SDL_AudioSpec wanted{
        .freq = Mixer::sampleRate,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = blockSamples,
        .callback =
            [](void* mixer, Uint8* out, int bytes) {
                // SDL counts in bytes: 1024 stereo samples of two 4-byte floats arrive as 8192.
                static_cast<Mixer*>(mixer)->mix({reinterpret_cast<StereoSample*>(out), bytes / sizeof(StereoSample)});
            },
        .userdata = &mixer_,
    };
    if (audio_)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ != 0)
        SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker()
{
    // Closing ends the callbacks before mixer_, which they use, is destroyed.
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
}

} // namespace platform
