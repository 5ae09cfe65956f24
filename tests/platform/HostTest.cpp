/*
 * Drives timers, host events and loads on a simulated clock that a test moves with advance or
 * stall. now, random, loadFile and Timer are used without naming a host, so each test builds its
 * HeadlessHost before it calls them. The callbacks append to a local list or string, and the order
 * found there is what most of the checks look at.
 */
#include "platform/Files.h"
#include "platform/HeadlessHost.h"
#include "platform/Random.h"
#include "platform/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace testing;

TEST(Timer, TicksOnePeriodApartAndMakesUpForNothing)
{
    HeadlessHost host;
    std::vector<double> ticks;
    Timer timer(100, [&] { ticks.push_back(now()); });

    host.advance(200);
    // The ticks due at 300, 400, 500 and 600 are lost, a single late one comes at 650, and the
    // next is counted from there: 750, not 700.
    host.stall(450);
    host.advance(100);
    timer.setPeriod(10);
    host.advance(15);

    EXPECT_THAT(ticks, ElementsAre(100, 200, 650, 750, 760));
}

TEST(Timer, ThirtyTicksFitASecondEvenAfterAnHour)
{
    HeadlessHost host;
    int ticks = 0;
    // The period is no whole number of milliseconds. Rounded to 33 it would soon give a tick too
    // many, so the sum is checked at every second of the hour.
    const Timer timer(1000.0 / 30, [&] { ++ticks; });
    for (int second = 1; second <= 3600; ++second) {
        host.advance(1000);
        ASSERT_EQ(ticks, 30 * second);
    }
}

TEST(Timer, MayBeDestroyedInItsOwnTick)
{
    HeadlessHost host;
    int ticks = 0;
    std::optional<Timer> timer;
    timer.emplace(10, [&] {
        // This destroys the timer whose callback is running, yet the next line still needs the
        // captured reference, so the callable must live until it returns.
        timer.reset();
        ++ticks;
    });
    host.advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST(Host, RunsTheHookAfterTicksInputAndLoads)
{
    HeadlessHost host;
    std::string order;
    setAfterEvent([&] { order += '.'; });
    const Timer timer(10, [&] { order += 't'; });
    const auto keys = host.stage().keyDown.connect([&](int) { order += 'k'; });
    const auto load = loadFile("absent", [&](auto) { order += 'l'; });

    host.input().keyDown(key::enter);
    host.advance(10);

    EXPECT_EQ(order, "k.l.t.");
}

TEST(Host, ReportsOnlyRealChangesOfSizeAndFocus)
{
    HeadlessHost host({.width = 800, .height = 600});
    std::string seen;
    const Subscription hooks[] = {
        host.stage().resized.connect([&] { seen += "resized "; }),
        host.stage().orientationChanged.connect([&](auto, auto to) { seen += std::string(to) + " "; }),
        host.activated.connect([&] { seen += "on "; }),
        host.deactivated.connect([&] { seen += "off "; }),
    };

    host.resize(800, 600);
    // A size of nothing is not reported as a change.
    host.resize(0, 0);
    host.setActive(true);
    host.resize(600, 800);
    host.setActive(false);
    host.setActive(true);

    EXPECT_EQ(seen, "resized portrait off on ");
}

TEST(Host, EachOneStartsTheClockAndTheRandomSequenceAnew)
{
    const auto firstDraw = [](std::uint64_t seed) {
        HeadlessHost host({.seed = seed});
        EXPECT_EQ(now(), 0);
        host.advance(500);
        return random();
    };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw(7), firstDraw(8));
}

TEST(Files, LoadAsLaterEventsUnlessCancelled)
{
    const TemporaryFolder data;
    data.write("maps.xml", "<maps/>");
    HeadlessHost host({.dataFolder = data.path()});
    std::vector<std::string> results;
    const auto record = [&](Result<std::string> file) { results.push_back(file ? *file : "error"); };

    const auto found = loadFile("./maps.xml?c=1234", record);
    const auto missing = loadFile("./absent.xml", record);
    // Dropping the handle cancels the load, so the final list has two results and not three.
    loadFile("./maps.xml", record).reset();
    EXPECT_THAT(results, IsEmpty());

    host.advance(0);
    EXPECT_THAT(results, ElementsAre("<maps/>", "error"));
}

TEST(Files, AModuleOutsideTheProgramsFolderIsRefused)
{
    const TemporaryFolder elsewhere;
    elsewhere.write("module.so", "");
    HeadlessHost host;
    std::string error;
    const auto load =
        loadModule(elsewhere / "module.so", [&](const Result<std::string>& module) { error = module.error(); });
    host.advance(0);
    EXPECT_THAT(error, HasSubstr("outside the program's folder"));
}

} // namespace
} // namespace platform
