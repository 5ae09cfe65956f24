/*
 * Compares three ways of reaching 200 elements: a virtual call, a shouted message and a change of
 * state followed by a tick. Each benchmark builds its own Crowd of Scorers, whose handlers do next
 * to nothing but add to a total, so that the time measured is mostly that of the dispatch.
 */
#include "support/Allocations.h"

#include "platform/HeadlessHost.h"
#include "playloom/pl.h"
#include "playloom/plElement.h"

namespace msg {
PL_MESSAGE(Score, void(int points));
}

/// Not in the unnamed namespace, where the compiler would see that nothing overrides `add`.
class Scorer : public plElement {
    PL_CLASS(Scorer, plElement);

public:
    virtual void add(int points) { total_ += points; }

private:
    void onCreate() override { listen(); }
    PL_METHOD(void, onScore)(int points) { total_ += points; }
    PL_METHOD(void, $walk_onUpdate)() { ++total_; }
    PL_METHOD(void, $idle_onEnter)() { ++total_; }

    long total_ = 0;
};

namespace {

struct Crowd {
    Crowd()
    {
        for (int i = 0; i < 200; ++i)
            scorers.push_back(&pl::create<Scorer>());
    }

    // The host comes first, then the app, and the scorers are created once both exist.
    platform::HeadlessHost host;
    plApp app;
    std::vector<Scorer*> scorers;
};

void VirtualCallsTo200(benchmark::State& state)
{
    Crowd crowd;
    // Passing the member pointer through DoNotOptimize hides its target from the compiler, so the
    // call stays a real virtual one.
    auto add = &Scorer::add;
    benchmark::DoNotOptimize(add);
    for (auto _ : state)
        for (Scorer* scorer : crowd.scorers)
            (scorer->*add)(1);
}
BENCHMARK(VirtualCallsTo200);

void ShoutTo200(benchmark::State& state)
{
    Crowd crowd;
    const AllocationCounter counter(state);
    for (auto _ : state)
        pl::shout(msg::Score, 1);
}
BENCHMARK(ShoutTo200);

void TickWith200StateChanges(benchmark::State& state)
{
    Crowd crowd;
    const auto tick = [&] {
        // A scorer that is walking goes idle and any other starts to walk, so each tick changes
        // the state of all 200.
        for (Scorer* scorer : crowd.scorers)
            scorer->$activate(scorer->$("walk") ? plName("idle") : plName("walk"));
        crowd.host.advance(plTime::tickMs);
    };
    // Ten ticks take the scorers through both states several times before counting starts, so what
    // is allocated on first use is not counted.
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        tick();
    const AllocationCounter counter(state);
    for (auto _ : state)
        tick();
}
BENCHMARK(TickWith200StateChanges);

} // namespace
