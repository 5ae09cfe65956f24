#pragma once

#include "support/Battle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A `Battle` that records what happens in it. Any `pl::fault` that the test has not taken fails it.
class BattleTest : public testing::Test, public Battle {
protected:
    BattleTest() { record(); }
    void TearDown() override { EXPECT_THAT(pl::takeFaults(), testing::IsEmpty()); }
};
