#pragma once

#include "platform/HeadlessHost.h"
#include "platform/Random.h"
#include "playloom/pl.h"
#include "playloom/plElement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A bare application root on a simulated clock. Any `pl::fault` that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest()
    {
        platform::seedRandom(1);
        pl::readLog([this](std::size_t, std::string_view line) { logged.emplace_back(line); });
    }

    void TearDown() override { EXPECT_THAT(pl::takeFaults(), testing::IsEmpty()); }

    void tick(int count = 1) { host.advance(count * plTime::tickMs); }

    platform::HeadlessHost host;
    std::vector<std::string> logged;
    plApp app;
};
