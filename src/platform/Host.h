#pragma once

#include "platform/EventLoop.h"
#include "platform/Signal.h"
#include "platform/Store.h"
#include "platform/audio/Audio.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"

#include <set>
#include <string>

namespace platform {

struct DeviceFacts {
    double dpi = 96;
    int screenWidth = 1920;
    int screenHeight = 1080;
    bool touchScreen = false;
};

/// What the game runs on: the event loop, both display lists, input, sound and stores. There is one at a time, a
/// `WindowHost` for players or a `HeadlessHost` for tests and tools. Make it before the game and destroy it after.
class Host {
public:
    virtual ~Host();

    static bool exists();
    static Host& current();

    EventLoop& loop() { return loop_; }
    Stage& stage() { return stage_; }
    GpuStage& gpuStage() { return gpuStage_; }
    Input& input() { return input_; }
    Audio& audio() { return audio_; }
    StoreFolder& stores() { return stores_; }
    const DeviceFacts& device() const { return device_; }
    const std::string& dataFolder() const { return dataFolder_; }

    /// Display frames per second, 30 at first.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);

    /// Keeps the screen from dimming or sleeping.
    virtual void setKeepAwake(bool) {}

    /// Whether pictures will be drawn, so that decoding them ahead of time pays.
    virtual bool drawsEveryFrame() const = 0;

    /// Runs `work`, perhaps on another thread, and then `done` as a later event.
    virtual void runInBackground(std::function<void()> work, std::function<void()> done) = 0;

    /// Gives the stage a new size in pixels, as an event.
    void resize(int width, int height);

    /// Moves the program to the foreground or the background, as an event.
    void setActive(bool active);

    /// Every display frame, before it is drawn.
    Signal<> enterFrame;
    Signal<> activated;
    Signal<> deactivated;

    /// The game would like to end. Whoever runs the host decides whether it does.
    Signal<> quitRequested;

    /// The game cannot go on, for the reason given. Whoever runs the host ends it.
    Signal<const std::string&> failed;

    /// Trouble that the platform got past by itself: a store that could not be written, a sound that is missing.
    Signal<const std::string&> warned;

    /// Whether a store has met this kind of trouble since the host began.
    bool hadStoreTrouble(StoreTrouble trouble) const { return storeTroubles_.contains(trouble); }

protected:
    struct Setup {
        std::function<double()> clock;
        int width = 0;
        int height = 0;
        DeviceFacts device;
        std::string dataFolder;
        std::string saveFolder;
    };

    explicit Host(Setup setup);

    /// Answers whether the renderer drew anything.
    bool draw(Renderer& renderer);

private:
    EventLoop loop_;
    DeviceFacts device_;
    std::string dataFolder_;
    StoreFolder stores_;
    Audio audio_;
    GpuStage gpuStage_;
    Stage stage_;
    Input input_;
    double frameRate_ = 30;
    Timer frameTimer_;
    bool active_ = true;
    std::set<StoreTrouble> storeTroubles_;

    friend void warnOfStore(StoreTrouble trouble, const std::string& line);
};

/// Passes a line to the host's `warned`.
void warn(const std::string& line);

/// Notes the kind of trouble and passes the line to `warn`.
void warnOfStore(StoreTrouble trouble, const std::string& line);

/// The version of this build, such as "1.0.0".
std::string version();

/// Bytes of memory that the program holds and uses.
std::size_t memoryInUse();

/// Hands freed memory back to the system.
void trimMemory();

} // namespace platform
