#include "core/Messages.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace {

struct Shape {
    int width;
    int height;
};

/// Neighbouring pixels that differ by more than this in one of their channels meet sharply.
constexpr int sharpStep = 20;
/// A boundary between two columns that is sharp in more of the rows looked at than this is a seam. The edge of the
/// profile board, the longest upright line that the interface draws, is sharp in about 0.42 of a 16:9 window's rows.
constexpr double seamShare = 0.5;

struct Seam {
    int x = 0;
    double share = 0;
};

bool sharp(const platform::Rgba& a, const platform::Rgba& b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > sharpStep;
}

/// The boundary between columns, from `left` to `right`, that is sharp in the largest share of the rows from `top`
/// to `bottom`.
Seam sharpestSeam(const platform::Pixels& shot, int left, int right, int top, int bottom)
{
    Seam sharpest;
    for (int x = std::max(left, 1); x < std::min(right, shot.width); ++x) {
        int rows = 0;
        for (int y = top; y < bottom; ++y)
            rows += sharp(shot.at(x - 1, y), shot.at(x, y)) ? 1 : 0;
        const double share = double(rows) / (bottom - top);
        if (share > sharpest.share)
            sharpest = {x, share};
    }
    return sharpest;
}

class Backdrop : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    platform::HeadlessOptions window() const { return {.width = GetParam().width, .height = GetParam().height}; }

    /// Fails where the window shows a seam between the columns `left` and `right`, in the rows from `top` to `bottom`.
    void expectNoSeam(std::string_view where, int left, int right, int top, int bottom)
    {
        const Seam seam = sharpestSeam(game->host().screenshot(), left, right, top, bottom);
        EXPECT_LE(seam.share, seamShare) << where << " at " << GetParam().width << "x" << GetParam().height
                                         << ": the columns before x " << seam.x << " meet sharply in " << seam.share
                                         << " of the rows";
    }
};

class WideTitle : public Backdrop {};

TEST_P(WideTitle, ShowsOnePictureWithoutSeams)
{
    boot(window());
    expectNoSeam("title", 0, GetParam().width, 0, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WideTitle,
                         testing::Values(Shape{2400, 1080}, Shape{2560, 1080}, Shape{3440, 1440}, Shape{3840, 1080}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.width, run.param.height); });

/// Windows with more landscape around the interface than the design space holds, at their share of it: left of the
/// map table in a wide one, above the 4:3 band in a tall one.
class ScrolledLandscape : public Backdrop {};

TEST_P(ScrolledLandscape, MeetsItselfWhereverItsStretchesHaveGone)
{
    bootWithProfile(window());
    goTo(screenId::MapRoom);
    // Every row far from where it started, at its own speed, so that the ends of its stretches show.
    flow().globals().set(key::LEVEL_SPEED, 3100);
    pl::shout(msg::StartPlay);
    game->wait(1000);
    pl::shout(msg::PausePlay);
    game->wait(100);

    const Shape shape = GetParam();
    constexpr int clearOfTheInterface = 60;
    if (shape.width > shape.height)
        expectNoSeam("landscape left of the map", 0, shape.width - shape.height * 16 / 9 - clearOfTheInterface, 0,
                     shape.height);
    else
        expectNoSeam("landscape above the band", 0, shape.width, 0,
                     (shape.height - shape.width * 3 / 4) / 2 - clearOfTheInterface);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScrolledLandscape, testing::Values(Shape{3840, 1080}, Shape{1080, 1920}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.width, run.param.height); });

} // namespace
