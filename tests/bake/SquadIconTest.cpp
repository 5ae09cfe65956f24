/*
 * Renders the "_on" icon of each squad in the game's data, shrinks it to a coarse grid and fails
 * when two of them look too much alike. Squads are grouped by atlas, then each icon's frame is
 * found, rendered and averaged down to a list of colours. The lists have one length whatever the
 * frame's size, so icons from different atlases can be compared cell by cell.
 */
#include "art/Composer.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace bake {
namespace {

/// About the size at which the battle tray shows a squad, in pixels.
constexpr int traySide = 40;
/// The least mean difference of two icons' premultiplied channels, from 0 to 255, at which they tell apart.
constexpr double leastDifference = 12;
/// Pixels to the design unit of the baked atlases.
constexpr double bakedScale = 0.5;

using Channels = std::vector<std::array<double, 3>>;

/// Premultiplied red, green and blue, each tray pixel the average of the baked area that it covers.
Channels atTraySize(const Image& baked)
{
    Channels tray(std::size_t(traySide) * traySide);
    // Need not be whole: an image 100 pixels wide gives 2.5, so tray column 1 covers baked columns
    // 2.5 to 5.
    const double across = double(baked.width()) / traySide, down = double(baked.height()) / traySide;
    // How much of one baked pixel lies in the span: from 2.5 to 5, pixel 2 counts 0.5, pixels 3
    // and 4 count 1.
    const auto overlap = [](double from, double to, int pixel) {
        return std::max(0.0, std::min(to, pixel + 1.0) - std::max(from, double(pixel)));
    };
    for (int ty = 0; ty < traySide; ++ty) {
        for (int tx = 0; tx < traySide; ++tx) {
            std::array<double, 3> sum{};
            // Rounded outward to take in pixels that are covered in part, and capped because
            // rounding up a double can land past the last row.
            for (int y = int(ty * down); y < std::min(baked.height(), int(std::ceil((ty + 1) * down))); ++y) {
                for (int x = int(tx * across); x < std::min(baked.width(), int(std::ceil((tx + 1) * across))); ++x) {
                    // With alpha in the weight, a clear pixel adds nothing whatever colour it
                    // stores; red 255 at alpha 51 counts as 51.
                    const double weight = overlap(tx * across, (tx + 1) * across, x) *
                                          overlap(ty * down, (ty + 1) * down, y) * baked.at(x, y).alpha / 255;
                    const Pixel& pixel = baked.at(x, y);
                    sum[0] += pixel.red * weight;
                    sum[1] += pixel.green * weight;
                    sum[2] += pixel.blue * weight;
                }
            }
            // Divides by the whole area rather than by the summed weights, so a half-empty cell
            // comes out darker and shape counts as well as colour.
            for (double& channel : sum)
                channel /= across * down;
            tray[std::size_t(ty) * traySide + tx] = sum;
        }
    }
    return tray;
}

double meanDifference(const Channels& a, const Channels& b)
{
    double total = 0;
    // Both lists must be equally long, as the first one's size bounds the reading of both.
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int c = 0; c < 3; ++c)
            total += std::abs(a[i][c] - b[i][c]);
    return total / (a.size() * 3.0);
}

TEST(GameContent, EverySquadsIconIsItsOwnAtTheSizeOfTheBattleTray)
{
    const fs::path content = CONTENT_FOLDER;
    pugi::xml_document squads;
    ASSERT_TRUE(squads.load_file((content / "data/squads.xml").c_str()));

    std::map<std::string, std::vector<std::string>> iconsByAtlas;
    int squadCount = 0;
    for (const pugi::xml_node squad : squads.child("squads").children("squad")) {
        // Two squads that share an icon are both kept; their difference is 0, so the comparison
        // below fails.
        iconsByAtlas[squad.child_value("atlas")].push_back(std::string(squad.child_value("icon")) + "_on");
        ++squadCount;
    }

    Drawings drawings(content / "art");
    std::vector<std::pair<std::string, Channels>> icons;
    for (const auto& [atlasId, frames] : iconsByAtlas) {
        const auto atlases = findAtlases(content / "art", {atlasId});
        ASSERT_EQ(atlases.size(), 1u) << atlasId;
        for (const std::string& name : frames) {
            const auto allFrames = atlases.front().frames();
            const auto frame = std::ranges::find(allFrames, name, &Frame::name);
            ASSERT_NE(frame, allFrames.end()) << atlasId << " " << name;
            icons.emplace_back(name, atTraySize(renderFrame(atlases.front(), *frame, drawings, bakedScale).image));
        }
    }
    ASSERT_EQ(int(icons.size()), squadCount);

    double closest = 255;
    std::string closestPair;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            const std::string pair = icons[i].first + " and " + icons[j].first;
            const double difference = meanDifference(icons[i].second, icons[j].second);
            if (difference < closest)
                std::tie(closest, closestPair) = std::tuple(difference, pair);
            // Does not stop the test, so every pair that is too close gets reported.
            EXPECT_GE(difference, leastDifference) << pair;
        }
    }
    RecordProperty("closestTenths", int(closest * 10));
    RecordProperty("closestPair", closestPair);
}

} // namespace
} // namespace bake
