// The whole campaign as the automatic player plays it: how fast it simulates, and what it costs to draw and to hold.
#include "autoplay/Campaign.h"
#include "core/flow/ScreenId.h"
#include "drive/Newcomer.h"
#include "game/level/LevelElement.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

/// "VmRSS:" for the present figure, "VmHWM:" for the highest so far.
double residentMegabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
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
    struct Footprint {
        double objects;
        double megabytes;
    };

    explicit Onlooker(platform::HeadlessHost& host) : host_(host)
    {
        plDispatcher::observe([this](const plShoutEvent& event) { hear(event.name); });
    }

    static Footprint footprint()
    {
        platform::trimMemory();
        return {static_cast<double>(plFactory::liveCount()), residentMegabytes("VmRSS:")};
    }

    double slowestFrameMs = 0;
    /// As each victory sheet is left.
    std::vector<Footprint> victories;

private:
    void hear(std::string_view message)
    {
        if (message == "LoadScreenDone") {
            largestCrowd_ = 0;
            host_.screenshot();
        } else if (message == "FlowAlert" && drive::Newcomer::screen() == screenId::Victory.text()) {
            victories.push_back(footprint());
        }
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
    std::size_t largestCrowd_ = 0;
    platform::Timer timer_{500, [this] { timeACrowdedFrame(); }};
};

void CampaignWithDrawing(benchmark::State& state)
{
    for (auto _ : state) {
        Playthrough game;
        Onlooker onlooker(game.driver.host());
        game.campaign.play();

        const Onlooker::Footprint second = onlooker.victories.at(1);
        const Onlooker::Footprint last = Onlooker::footprint();
        state.counters = {{"slowestFrameMs", onlooker.slowestFrameMs}, {"peakMB", residentMegabytes("VmHWM:")},
                          {"secondVictoryMB", second.megabytes},       {"lastVictoryMB", last.megabytes},
                          {"secondVictoryObjects", second.objects},    {"lastVictoryObjects", last.objects}};
    }
}
BENCHMARK(CampaignWithDrawing)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
