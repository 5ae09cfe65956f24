/*
 * Holds the index's answer against a plain scan that calls overlaps on the shapes in list order
 * and stops at the first match. Random shapes cover the bulk of the ground, a fixed table covers
 * shots with edges that are endless or not a number, and a last test pins exact contact. In each
 * test the index is built from the whole list first and then asked shot by shot, with a predicate
 * that says which shapes count.
 */
#include "game/level/ShapeIndex.h"

#include <gmock/gmock.h>

#include <limits>
#include <random>
#include <string_view>

namespace {

// The bounds come straight from the radius, so a negative one swaps them: a radius of -10 at x 0
// gives left 10 and right -10.
PlacedShape circle(double x, double y, double radius)
{
    return {x - radius, x + radius, y - radius, y + radius, true, {x, y}, radius};
}

// A negative width or height puts right before left or bottom before top. Centre and radius keep
// their defaults.
PlacedShape box(double left, double top, double width, double height)
{
    return {left, left + width, top, top + height, false};
}

/// On a coarse grid, so that many shapes just touch, which is no overlap; with some that are wide, tall, mirrored or
/// lost.
PlacedShape anyShape(std::mt19937& random)
{
    // Both ends are included, so step(4) gives whole numbers from -4 to 4, and a size drawn from
    // it can be negative or zero.
    const auto step = [&](int most) { return static_cast<double>(std::uniform_int_distribution(-most, most)(random)); };
    switch (random() % 9) {
    case 0:
        return box(10 * step(100), 10 * step(10), 10 * step(60), 10 * step(6));
    case 1:
        return circle(10 * step(100), 10 * step(10), -10 * step(4));
    case 2:
        return circle(std::numeric_limits<double>::quiet_NaN(), 0, 10);
    case 3:
        return box(10 * step(100), 0, std::numeric_limits<double>::infinity(), 10);
    case 4:
        return random() % 2 ? circle(10 * step(100), std::numeric_limits<double>::quiet_NaN(), 10)
                            : box(10 * step(100), 10 * step(10), 10 * step(6), std::numeric_limits<double>::infinity());
    // Rolls 5 to 8 come here, four in nine, so plain small shapes stay the largest group.
    default:
        return random() % 2 ? circle(10 * step(100), 10 * step(10), 10 * step(4))
                            : box(10 * step(100), 10 * step(10), 10 * step(6), 10 * step(6));
    }
}

// The collision pass hands each shot the first enemy in the list that it overlaps and that still lives.
TEST(ShapeIndex, FindsTheSameFirstHitAsTestingEveryShapeInTurn)
{
    std::mt19937 random(3);
    ShapeIndex index;
    int hits = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector<PlacedShape> shapes(200);
        for (PlacedShape& shape : shapes)
            shape = anyShape(random);
        // Built before the living are drawn: the index learns who is alive only through the
        // predicate passed with each shot.
        index.build(shapes);
        std::vector<bool> alive(shapes.size());
        for (std::size_t i = 0; i < shapes.size(); ++i)
            alive[i] = random() % 4 != 0;
        // A dead shape that overlaps must not end the search, since a later living one may be the
        // hit.
        const auto counts = [&](std::size_t i) { return alive[i]; };

        for (int n = 0; n < 100; ++n) {
            const PlacedShape shot = anyShape(random);
            std::optional<std::size_t> expected;
            for (std::size_t i = 0; i < shapes.size() && !expected; ++i)
                if (shapes[i].overlaps(shot) && alive[i])
                    expected = i;
            // An empty result must match too, so a hit reported where the scan finds none also
            // fails.
            ASSERT_EQ(index.firstHit(shot, counts), expected) << "round " << round << ", shot " << n;
            // Counts the shots that hit, out of 40 rounds of 100, or 4000 in all.
            hits += expected.has_value();
        }
    }
    // Most shots hit something, and many miss, or the comparison shows little.
    EXPECT_GT(hits, 1000);
    EXPECT_LT(hits, 3000);
}

// A test of overlap passes over an edge of the shot that is not a number, so such a shot may reach a shape anywhere
// along that axis; an endless edge reaches everything beyond it.
TEST(ShapeIndex, FindsWhatTestingEveryShapeFindsWhateverTheEdgesOfTheShot)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double endless = std::numeric_limits<double>::infinity();
    const std::vector<PlacedShape> shapes{box(0, 0, 100, 100),       box(200, 200, 100, 100),
                                          circle(600, 250, 50),      {700, endless, 0, 10, false},
                                          {800, 900, 0, nan, false}, {1000, 1100, -endless, 10, false}};
    ShapeIndex index;
    index.build(shapes);
    // The text names the odd edge and is printed when its case fails.
    struct Case {
        std::string_view edges;
        PlacedShape shot;
    };
    const Case cases[] = {
        {"left not a number", {nan, 210, 210, 220, false}},
        {"right not a number", {150, nan, 210, 220, false}},
        {"top not a number", {50, 60, nan, 150, false}},
        {"bottom not a number", {210, 220, 150, nan, false}},
        {"bottom not a number, far right", {1050, 1060, 20, nan, false}},
        {"radius not a number", {560, 640, 200, 300, true, {600, 250}, nan}},
        {"centre not a number", {560, 640, 200, 300, true, {nan, 250}, 40}},
        {"right endless", {150, endless, 210, 220, false}},
        {"left endless", {-endless, 10, 5, 6, false}},
        {"bottom endless", {210, 220, 150, endless, false}},
        {"top endless", {1050, 1060, -endless, 0, false}},
        {"all endless", {-endless, endless, -endless, endless, false}},
    };
    const auto all = [](std::size_t) { return true; };
    for (const auto& [edges, shot] : cases) {
        // The expected index comes from overlaps itself, so the table holds no answers worked out
        // by hand.
        std::optional<std::size_t> expected;
        for (std::size_t i = 0; i < shapes.size() && !expected; ++i)
            if (shapes[i].overlaps(shot))
                expected = i;
        EXPECT_EQ(index.firstHit(shot, all), expected) << edges;
    }
}

TEST(ShapeIndex, ShapesThatOnlyTouchAreNotHit)
{
    const std::vector shapes{circle(0, 0, 10), box(30, -5, 10, 10), circle(100, 0, 10)};
    ShapeIndex index;
    index.build(shapes);
    const auto all = [](std::size_t) { return true; };
    // The shot spans 10 to 30, exactly from the right edge of the first circle to the left edge of
    // the box.
    EXPECT_EQ(index.firstHit(circle(20, 0, 10), all), std::nullopt);
    // Half a unit further right it reaches 30.5, which is inside the box.
    EXPECT_EQ(index.firstHit(circle(20.5, 0, 10), all), 1u);
    EXPECT_EQ(index.firstHit(box(90, -1, 100, 2), all), 2u);
    // This shot spans -100 to 200 and covers all three, so the lowest index wins.
    EXPECT_EQ(index.firstHit(box(-100, -1, 300, 2), all), 0u);
}

} // namespace
