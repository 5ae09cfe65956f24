#include "core/Background.h"

#include "core/Scene.h"
#include "core/data/Keys.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"

#include <fmt/format.h>

PL_DEFINE_CLASS(Background);

namespace {

constexpr std::string_view firstBackground = "dunesV3";
constexpr std::size_t tilesInRow = 3;
constexpr double tileWidth = Scene::SCENE_WIDTH;
/// Design units per second while no level sets the pace.
constexpr double idleSpeed = 50;

plXml describe(std::string_view id)
{
    return dataFile(key::gameinfo_xml)["backgrounds"].child("background", "id", id);
}

std::string atlasOf(std::string_view id, const plXml& element)
{
    return fmt::format("{}_{}", id, element.text("asset"));
}

} // namespace

void Background::onCreate()
{
    listen();
    load(firstBackground);
}

void Background::onChangeBackground(std::string_view id)
{
    if (id.empty() || id == currentID_)
        shout(msg::BackgroundSetup);
    else if (id != loadingID_)
        load(id);
}

void Background::load(std::string_view id)
{
    cleanUp();
    loadingID_ = id;
    for (const plXml& element : describe(id).descendants("element"))
        lmGpuTextureLibrary::loadTexture(atlasOf(id, element));
    lmGpuTextureLibrary::reportOnComplete(plName::intern(id));
}

void Background::cleanUp()
{
    for (const Tile& tile : std::exchange(tiles_, {}))
        tile.node->release();
    for (const plXml& element : describe(currentID_).descendants("element"))
        lmGpuTextureLibrary::unloadTexture(atlasOf(currentID_, element));
}

void Background::onTextureCreationComplete(plName report)
{
    if (report.text() != loadingID_)
        return;
    currentID_ = loadingID_;
    const auto rows = describe(currentID_).children("layer");
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].text("style") == "panoramic")
            buildRow(rows[i], i);
    shout(msg::BackgroundSetup);
}

void Background::buildRow(const plXml& row, std::size_t rowIndex)
{
    lmGpuLayerNode* const drawnOn = scene().gpuLayer(plName::intern(row.text("dlayer")));
    const auto elements = row.children("element");
    for (std::size_t i = 0; i < tilesInRow; ++i) {
        const plXml element = i < elements.size() ? elements[i] : plXml();
        const std::string atlas = atlasOf(currentID_, element);
        const plName nodeId = plName::intern(fmt::format("bg_{}_{}", rowIndex, i));
        if (!drawnOn || !lmGpuTextureLibrary::hasFrame(atlas, element.text())) {
            log("background", currentID_, "cannot make its tile", nodeId);
            continue;
        }
        auto& tile = scene().createGpuSpriteNode(nodeId).usingTextureFromLibraryAtlas(atlas, element.text());
        tile.smooth().at(-tileWidth * static_cast<double>(i), 0).attach(*drawnOn);
        tiles_.push_back({&tile, row.number("speed")});
    }
}

void Background::$scroll_onUpdate()
{
    const double step = globals().get(key::LEVEL_SPEED).value_or(idleSpeed) * time().deltaTS();
    for (const Tile& tile : tiles_) {
        const double x = tile.node->x() + tile.shareOfSpeed * step;
        tile.node->setX(x >= tileWidth ? x - tileWidth * tilesInRow : x);
    }
}
