#include "core/Background.h"

#include "core/Scene.h"
#include "core/data/Keys.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"

#include <fmt/format.h>

#include <algorithm>

PL_DEFINE_CLASS(Background);

namespace {

constexpr std::string_view firstBackground = "dunesV3";
constexpr std::size_t tilesInRow = 3;
constexpr double tileWidth = Scene::SCENE_WIDTH;
constexpr double rowWidth = tileWidth * tilesInRow;
/// Design units per second while no level sets the pace.
constexpr double idleSpeed = 50;
/// How far a tile's edge rows are drawn on, enough for any window.
constexpr double edgeReach = Scene::SCENE_HEIGHT * 4;
/// Frames of a row's atlas that carry it on above and below, for windows taller than the design space.
constexpr plName skyPart = "above";
constexpr plName earthPart = "below";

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
    for (const Tile& tile : std::exchange(tiles_, {})) {
        tile.node->release();
        for (lmGpuSpriteNode* edge : tile.edges)
            edge->release();
    }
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
    onSceneResize();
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
        extendAboveAndBelow(tiles_.back(), *drawnOn, atlasOf(currentID_, elements.front()), atlas, element.text());
    }
}

void Background::extendAboveAndBelow(Tile& tile, lmGpuLayerNode& drawnOn, std::string_view rowAtlas,
                                     std::string_view atlas, std::string_view frameName)
{
    // A row's own sky and earth, where its first atlas has them, stand on the top and bottom edges of each of its
    // tiles; what lies beyond them, or beyond a tile that has none, is that edge's outermost pixels drawn on.
    for (const bool above : {true, false}) {
        const plName part = above ? skyPart : earthPart;
        lmGpuSpriteNode* outermost = tile.node;
        std::string_view outermostAtlas = atlas;
        std::string_view outermostFrame = frameName;
        if (lmGpuTextureLibrary::hasFrame(rowAtlas, part.text())) {
            outermost = &scene().createGpuSpriteNode().usingTextureFromLibraryAtlas(rowAtlas, part.text());
            outermost->smooth().at(tile.node->x(), above ? -outermost->height() : tile.node->height()).attach(drawnOn);
            tile.edges.push_back(outermost);
            outermostAtlas = rowAtlas;
            outermostFrame = part.text();
        }
        if (lmGpuSpriteNode* edge = drawOn(scene(), *outermost, outermostAtlas, outermostFrame, drawnOn, above))
            tile.edges.push_back(edge);
    }
}

lmGpuSpriteNode* Background::drawOn(plSceneT& scene, const lmGpuSpriteNode& picture, std::string_view atlas,
                                    std::string_view frameName, lmSceneNode& parent, bool above, plName id)
{
    const platform::TextureFrame frame = picture.image().frame();
    const std::shared_ptr<platform::Texture> texture = frame.texture();
    const platform::Rect& covered = frame.coverage();
    constexpr double exact = 1e-6;
    if (!texture || covered.x > exact || covered.width < 1 - exact)
        return nullptr;
    if (above ? covered.y > exact : covered.y + covered.height < 1 - exact)
        return nullptr;
    // A sliver through the middle of the row's pixels, inside its ends, so that smoothing takes nothing from the
    // pixels around it. It is stretched to the picture's whole width, so that neighbouring tiles meet without a gap.
    constexpr double sliver = 0.01;
    const platform::Rect& region = frame.region();
    const double pixelRow = above ? region.y : region.y + region.height - 1;
    const platform::Rect row{region.x + 0.5, pixelRow + 0.5 - sliver / 2, region.width - 1, sliver};
    lmGpuSpriteNode& edge = scene.createGpuSpriteNode(id).usingTextureFromLibraryAtlas(atlas, frameName);
    edge.image().setFrame(platform::TextureFrame(texture, row, {}, row.width, row.height));
    edge.smooth().setWidth(picture.width()).setHeight(edgeReach);
    edge.at(picture.x(), above ? picture.y() - edgeReach : picture.y() + picture.height()).attach(parent);
    return &edge;
}

void Background::Tile::setX(double x) const
{
    node->setX(x);
    for (lmGpuSpriteNode* edge : edges)
        edge->setX(x);
}

double Background::wrapLine()
{
    // Far enough right to fill a window wider than the design space, near enough left that the row still reaches
    // the window's left edge.
    const platform::Rect window = Scene::windowArea(layer::background_front);
    const double right = window.x + window.width;
    return std::clamp(right, tileWidth, rowWidth - tileWidth + std::min(window.x, 0.0));
}

void Background::onSceneResize()
{
    const double line = wrapLine();
    for (const Tile& tile : tiles_) {
        double x = tile.node->x();
        while (x >= line)
            x -= rowWidth;
        while (x < line - rowWidth)
            x += rowWidth;
        tile.setX(x);
    }
}

void Background::$scroll_onUpdate()
{
    const double step = globals().get(key::LEVEL_SPEED).value_or(idleSpeed) * time().deltaTS();
    const double line = wrapLine();
    for (const Tile& tile : tiles_) {
        const double x = tile.node->x() + tile.shareOfSpeed * step;
        tile.setX(x >= line ? x - rowWidth : x);
    }
}
