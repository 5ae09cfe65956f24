// The whole campaign as the automatic player plays it: how fast it simulates, and what it costs to draw and to hold.
#include "autoplay/Campaign.h"
#include "drive/Newcomer.h"
#include "game/level/LevelElement.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "platform/Host.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

constexpr double bytesInAMegabyte = 1024.0 * 1024.0;

/// "VmRSS:" for the present figure, "VmHWM:" for the highest so far.
double residentMegabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / bytesInAMegabyte;
}

template <class Work>
double secondsFor(Work work)
{
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

struct Playthrough {
    drive::Driver driver{{.width = 1280, .height = 720}};
    std::ostringstream report;
    autoplay::Campaign campaign{driver, {}, report};
};

void CampaignWithoutDrawing(benchmark::State& state)
{
    for (auto _ : state) {
        Playthrough game;
        const double seconds = secondsFor([&] { game.campaign.play(); });
        state.counters["timesRealTime"] = platform::now() / 1000 / seconds;
    }
}
BENCHMARK(CampaignWithoutDrawing)->Iterations(1)->Unit(benchmark::kSecond);

/// Draws every screen, and each battle whenever it has grown more crowded, so that all art is really loaded.
class Onlooker {
public:
    explicit Onlooker(platform::HeadlessHost& host) : host_(host)
    {
        // The game may still shout as it ends, after the onlooker has gone.
        plDispatcher::observe([this, present = present_](const plShoutEvent& event) {
            if (*present)
                hear(event.name);
        });
    }

    Onlooker(const Onlooker&) = delete;
    Onlooker& operator=(const Onlooker&) = delete;
    ~Onlooker() { *present_ = false; }

    double slowestFrameMs = 0;

private:
    void hear(std::string_view message)
    {
        if (message != "LoadScreenDone")
            return;
        largestCrowd_ = 0;
        host_.screenshot();
    }

    void timeACrowdedFrame()
    {
        const std::size_t crowd = plFactory::lookupType(lmGpuAnimatedSpriteNode::Class).size();
        if (!plGlobalsT::get(key::creature) || crowd < largestCrowd_ + crowdStep)
            return;
        largestCrowd_ = crowd;
        // A screenshot draws twice, and the first one may have textures to upload.
        host_.screenshot();
        slowestFrameMs = std::max(slowestFrameMs, 1000 * secondsFor([this] { host_.screenshot(); }) / 2);
    }

    static constexpr std::size_t crowdStep = 15;

    platform::HeadlessHost& host_;
    std::shared_ptr<bool> present_ = std::make_shared<bool>(true);
    std::size_t largestCrowd_ = 0;
    platform::Timer timer_{500, [this] { timeACrowdedFrame(); }};
};

/// Goes from a victory sheet back to the profiles, past any tutorial, and notes what the game holds there.
void measureAtProfileSelect(drive::Driver& driver, benchmark::State& state, const std::string& visit)
{
    const auto leave = [](const plClass& screen, plName word) {
        for (plObject* shown : plFactory::lookupType(screen))
            plObject::shout(msg::FlowAlert, *shown, word);
    };
    drive::Newcomer visitor(driver);
    leave(*plClass::find("gui.screens.Victory"), "next");
    visitor.reach("MapRoom");
    leave(*plClass::find("gui.screens.MapRoom"), "prev");
    visitor.reach("ProfileSelect");
    driver.host().screenshot();

    platform::trimMemory();
    state.counters[visit + "MB"] = residentMegabytes("VmRSS:");
    state.counters[visit + "Objects"] = static_cast<double>(plFactory::liveCount());
    state.counters[visit + "HeapMB"] = static_cast<double>(platform::memoryInUse()) / bytesInAMegabyte;
    // Atlases that a battle's buildings let out are never unloaded, so more are loaded after the campaign.
    state.counters[visit + "Atlases"] = lmGpuTextureLibrary::statistics().loadedTexturesCount;
    state.counters[visit + "AtlasMB"] = lmGpuTextureLibrary::statistics().loadedTexturesMB;
}

void CampaignWithDrawing(benchmark::State& state)
{
    for (auto _ : state) {
        Playthrough game;
        Onlooker onlooker(game.driver.host());

        constexpr int spareRow = 1;
        drive::Newcomer newcomer(game.driver);
        newcomer.startNewGame(spareRow);
        newcomer.playUntil("GameWin");
        newcomer.reach("Victory");
        measureAtProfileSelect(game.driver, state, "secondVisit");

        // So that the screen shows one profile both times.
        plObject::shout(msg::ClearProfile, spareRow + 1);
        game.campaign.play();
        measureAtProfileSelect(game.driver, state, "lastVisit");

        state.counters["slowestFrameMs"] = onlooker.slowestFrameMs;
        state.counters["peakMB"] = residentMegabytes("VmHWM:");
    }
}
BENCHMARK(CampaignWithDrawing)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
