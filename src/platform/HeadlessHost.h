#pragma once

#include "platform/Host.h"
#include "platform/display/Pixels.h"

namespace platform {

class OffscreenDisplay;

struct HeadlessOptions {
    int width = 1024;
    int height = 768;
    bool touch = false;
    std::uint64_t seed = 1;
    std::string saveFolder; ///< Empty: stores live in memory only.
    std::string dataFolder; ///< Empty: beside the program.
    bool softwareRenderer = false;
};

/// Runs the game without a display on a simulated clock, repeatably and as fast as the processor allows. Input comes
/// through `input()`. Nothing is decoded or drawn until a screenshot asks for it.
class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(const HeadlessOptions& options = {});
    ~HeadlessHost() override;

    /// Lets `ms` pass, giving every timer and posted event its turn at exactly its time. Loads take no time, so
    /// `advance(0)` completes them.
    void advance(double ms);

    /// As `advance`, but stops after the turn in which `done` first holds. Answers whether it did.
    bool advanceUntil(const std::function<bool()>& done, double timeoutMs);

    /// Lets `ms` pass without any turn, as when the program is suspended.
    void stall(double ms) { *nowMs_ += ms; }

    /// Draws both display lists as a window of the stage's size would show them.
    Pixels screenshot();

    bool drawsEveryFrame() const override { return false; }
    void runInBackground(std::function<void()> work, std::function<void()> done) override;

private:
    HeadlessHost(const HeadlessOptions& options, std::shared_ptr<double> nowMs);

    std::shared_ptr<double> nowMs_;
    bool softwareRenderer_;
    std::unique_ptr<OffscreenDisplay> display_;
};

} // namespace platform
