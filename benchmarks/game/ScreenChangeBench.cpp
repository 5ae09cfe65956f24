// What a change of screen waits for, over the whole campaign: from the screen's request to the risen curtain, in game
// time and in the main thread's work. The curtain's two fades and the texture library's 100 ms per report are all
// that it should have to wait for; stories wait for a tap, so changes that show one are left out.
#include "autoplay/Campaign.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>
#include <sstream>

namespace {

constexpr double curtainFadesMs = 2 * 500;
constexpr double reportDelayMs = 100;

class ScreenChanges {
public:
    /// Counts from now until the game ends, which may shout on after the caller has let go.
    static std::shared_ptr<const ScreenChanges> observe()
    {
        auto changes = std::make_shared<ScreenChanges>();
        plDispatcher::observe([changes](const plShoutEvent& event) { changes->hear(event.name); });
        return changes;
    }

    int count = 0;
    double longestWaitMs = 0;
    /// Beyond the fades and reports: at most 0, unless something else holds a change up.
    double longestOverrunMs = -std::numeric_limits<double>::infinity();
    double longestWorkMs = 0;
    double totalWorkMs = 0;

private:
    void hear(std::string_view message)
    {
        if (message == "FlowAlert" && !changing_)
            begin();
        else if (message == "TextureCreationComplete")
            ++reports_;
        else if (message == "ShowContinue")
            story_ = true;
        else if (message == "LoadScreenDone" && changing_)
            end();
    }

    void begin()
    {
        changing_ = true;
        story_ = false;
        reports_ = 0;
        beganMs_ = platform::now();
        began_ = std::chrono::steady_clock::now();
    }

    void end()
    {
        changing_ = false;
        if (story_)
            return;
        const double workMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began_).count();
        const double waitedMs = platform::now() - beganMs_;
        ++count;
        longestWaitMs = std::max(longestWaitMs, waitedMs);
        longestOverrunMs = std::max(longestOverrunMs, waitedMs - curtainFadesMs - reportDelayMs * reports_);
        longestWorkMs = std::max(longestWorkMs, workMs);
        totalWorkMs += workMs;
    }

    bool changing_ = false;
    bool story_ = false;
    int reports_ = 0;
    double beganMs_ = 0;
    std::chrono::steady_clock::time_point began_;
};

void ScreenChangesOfTheCampaign(benchmark::State& state)
{
    for (auto _ : state) {
        drive::Driver driver{{.width = 1280, .height = 720}};
        const auto changes = ScreenChanges::observe();
        std::ostringstream report;
        autoplay::Campaign(driver, {}, report).play();

        state.counters["changes"] = changes->count;
        state.counters["longestWaitMs"] = changes->longestWaitMs;
        state.counters["longestOverrunMs"] = changes->longestOverrunMs;
        state.counters["longestWorkMs"] = changes->longestWorkMs;
        state.counters["meanWorkMs"] = changes->totalWorkMs / std::max(changes->count, 1);
    }
}
BENCHMARK(ScreenChangesOfTheCampaign)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
