#include "platform/Workers.h"
#include "platform/Background.h"
#include "platform/HeadlessHost.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <new>

namespace platform {
namespace {

using namespace testing;

/// A job that throws, as a picture's decoding does when memory runs out, ends that job alone: its `done` still comes,
/// and the threads go on with the next.
TEST(Workers, AJobThatThrowsEndsThereAndTheWorkersGoOn)
{
    std::atomic<int> woken{0};
    Workers workers([&] { ++woken; });
    std::vector<std::string> done;
    workers.start([] { throw std::bad_alloc(); }, [&] { done.emplace_back("threw"); });
    workers.start([] { throw 7; }, [&] { done.emplace_back("threw something else"); });
    workers.start([] {}, [&] { done.emplace_back("worked"); });

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (done.size() < 3 && std::chrono::steady_clock::now() < until)
        for (auto& finished : workers.takeFinished())
            finished();
    EXPECT_THAT(done, UnorderedElementsAre("threw", "threw something else", "worked"));
    EXPECT_EQ(woken, 3);
}

TEST(Workers, WorkThatThrowsInTheBackgroundHandsOverAFailure)
{
    HeadlessHost host;
    std::vector<std::string> delivered;
    const auto keep = [&](Result<int> result) { delivered.push_back(result ? "value" : result.error()); };
    const Subscription jobs[] = {
        inBackground([]() -> Result<int> { throw std::bad_alloc(); }, std::function<void(Result<int>)>(keep)),
        inBackground([]() -> Result<int> { return 1; }, std::function<void(Result<int>)>(keep)),
    };
    host.advance(0);
    EXPECT_THAT(delivered, ElementsAre("failed in the background: std::bad_alloc", "value"));
}

} // namespace
} // namespace platform
