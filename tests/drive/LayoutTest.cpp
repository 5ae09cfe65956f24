/*
 * Walks through the game's screens in 15 window shapes, by mouse and by touch, and records
 * whatever leaves the window, shares a tap or ends in a bare edge. At each stop look() gathers the
 * controls and the drawn pieces and holds them against the window, with two tables naming the
 * exceptions that are meant. Faults are collected during the walk and reported together at its
 * end, so one run shows them all. Further checks keep the fortress and the taken building in view,
 * and those of the fortress need the pictures to be measured in the war room first.
 */
#include "assets/AssetsEnemies.h"
#include "core/Scene.h"
#include "core/data/CastleData.h"
#include "drive/Veteran.h"
#include "game/Messages.h"
#include "gui/Messages.h"
#include "lumaform/gpu/lmGpuMotionPathSpriteNode.h"
#include "lumaform/gpu/lmGpuTextNode.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>

namespace {

using platform::Point;
using platform::Rect;

struct Shape {
    int width;
    int height;
};

/// Every window shape that the game is laid out for, one row each.
constexpr Shape shapes[] = {{800, 600},
                            {1024, 768},
                            {2732, 2048},
                            {1280, 800},
                            {1600, 1000},
                            {1366, 768},
                            {1920, 1080},
                            // Wider than 16:9, and narrower than 4:3.
                            {2400, 1080},
                            {2560, 1080},
                            {3440, 1440},
                            {3840, 1080},
                            {1280, 1024},
                            {1200, 1200},
                            {1080, 1920},
                            {1440, 3200}};

// Each edge is a bit of its own, so that a set of them fits in an int: left | right is 5.
enum Edge { left = 1, top = 2, right = 4, bottom = 8 };

/// Pieces that are meant to run off the window: all those of an owner, or its pictures of one frame, with the
/// edges that they may cross and the reason for it.
struct Bleed {
    // Empty stands for any owner.
    std::string_view owner;
    // Empty covers all that the owner shows, controls and texts included. When it is given, only a
    // picture can match.
    std::string_view atlas;
    std::string_view frame;
    // A mask of Edge bits. Crossing an edge that is not in it still counts as a fault.
    int edges;
    std::string_view reason;
    /// Only the nodes whose names begin so, when given.
    std::string_view node = {};
};

// All four bits, 1 + 2 + 4 + 8 = 15.
constexpr int everyEdge = left | top | right | bottom;

// Entries add up: a piece may cross the edges of all the entries that match it, in whatever order
// they stand. A broad entry therefore hides real faults of its owner, so name the picture or the
// node where that is enough.
constexpr Bleed bleeds[] = {
    {"Background", "", "", everyEdge, "the backdrop's tiles scroll in and out across the window"},
    {"", "loadload", "loadscreen", everyEdge, "a plain ground, made larger than the window so that no edge shows"},
    {"", "loadload", "TZ_Loading", left | right,
     "the curtain's night is as wide as the widest window and melts into the plain ground at its sides"},
    {"StoryScreen", "", "", right, "the story's next pages wait beyond the right edge until they are turned to"},
    {"ProfileSelect", "profile01", "background_profileselect", top | bottom,
     "a backdrop fitted to the width loses its top and bottom on windows wider than 4:3"},
    {"ProfileSelect", "", "", everyEdge,
     "the title picture's road, sky and earth carry on as far as any window reaches", "titleSurround_"},
    {"LevelDescription", "", "", right, "the level's drawer waits beyond the right edge with only its tab showing"},
    {"LevelResults", "", "", right, "the level's best results ride in its drawer"},
    {"HUDInteractionArea", "", "", top,
     "the battlefield's tap area covers the design space's upper part, whose top a wide window cuts"},
    {"HUDRangeMarkers", "", "", left | right, "a range marker waits beyond the edge until a squad is aimed"},
    {"beastiaryPopupIndicator", "", "", left, "a resting news tab keeps its \"New!\" part beyond the left edge"},
    {"tipPopupIndicator", "", "", left, "a resting news tab keeps its \"New!\" part beyond the left edge"},
    {"WarRoomLoot", "HUDTop", "pannel_loot", top | right,
     "the loot panel hangs from y -54, its left edge 488 from the right edge, in the map room and the war room alike"},
    {"HUDTopLoot", "HUDTop", "pannel_loot", top,
     "the battle's loot panel backs one row, so it hangs higher than the others and shows only its lower part"},
    {"Navigation", "HUDTop", "Settings_Tab", right | bottom,
     "with fewer than four options the strip slides past the corner, under the buttons"},
};

/// Controls whose hit areas are meant to overlap, with the reason: the one in front takes a tap where they meet, and
/// the other keeps room of its own. Each is named "Owner.name", or by its owner alone for all of the owner's.
struct SharedTap {
    // Either name may be an owner alone, which then takes in each of its controls, as
    // "beastiaryPopupIndicator" does for both activating and dismissing the tab.
    std::string_view front;
    std::string_view behind;
    std::string_view reason;
};

// Pairs are matched whichever control comes first, so one entry is enough for both orders.
constexpr SharedTap sharedTaps[] = {
    {"Navigation.next", "Navigation.prev", "the back button's plate tucks under the end of the forward one"},
    {"Navigation.yes", "Navigation.prev", "the back button's plate tucks under the end of the confirming one"},
    {"Navigation.never", "Navigation.yes", "the box that stops the warning is a part of the confirming button"},
    {"BeastiaryInfoPop.exit", "BeastiarySelector",
     "the card leaves the enemies on the page tappable, so that a tap on another replaces it"},
    {"beastiaryPopupIndicator", "HUDInteractionArea.field", "the battlefield's tap area lies under the whole HUD"},
    {"tipPopupIndicator", "HUDInteractionArea.field", "the battlefield's tap area lies under the whole HUD"},
    {"PauseMenu", "HUDInteractionArea.field", "the pause menu lies over the battlefield, whose taps wait for it"},
};

/// A picture or a text as it is drawn now, in window pixels.
struct Piece {
    // Goes into the report of a fault, and the taken building is looked up by it, so the wording
    // given in pieces() must stay in step with that search.
    std::string name;
    Rect area;
    // Decides whether the piece counts as interface, as part of the scrolling world or as neither.
    plName layer;
    std::string owner;
    // Points to the frame of the live image and does not own it, so a list of pieces is meant for
    // the stop at which it was made.
    const platform::TextureFrame* frame = nullptr; ///< Of a picture.
    // The picture's own name, for entries that match by its beginning. A text leaves it empty.
    std::string node = {};
};

// Scaling puts edges at fractions of a pixel, so overlaps and overhangs of up to one pixel are let
// pass.
constexpr double roundingPx = 1;
/// The share of the taken building that one piece of the interface may cover.
constexpr double mostOfTheBuildingHidden = 0.15;

bool overlaps(const Rect& a, const Rect& b)
{
    // Two areas from 0 to 100 and from 99 to 200 do not overlap, as 99 + 1 is not below 100. From
    // 98 they would.
    return a.x + roundingPx < b.right() && b.x + roundingPx < a.right() && a.y + roundingPx < b.bottom() &&
           b.y + roundingPx < a.bottom();
}

Rect clipped(const Rect& area, const Rect& window)
{
    // Areas that do not meet give a negative size: 0 to 10 cut to a window from 20 to 50 has the
    // width 10 - 20 = -10. Callers have to test for an overlap or for positive sizes.
    const double x = std::max(area.x, window.x);
    const double y = std::max(area.y, window.y);
    return {x, y, std::min(area.right(), window.right()) - x, std::min(area.bottom(), window.bottom()) - y};
}

Rect inWindow(const platform::DisplayObject& object, const Rect& local)
{
    // All four corners are mapped, since a turned object may have any of them outermost. The
    // result is the upright box around it, which is larger than the object itself when that is
    // turned.
    platform::Extent extent;
    for (const Point corner : {Point{local.x, local.y}, Point{local.right(), local.y}, Point{local.x, local.bottom()},
                               Point{local.right(), local.bottom()}})
        extent.add(object.localToGlobal(corner));
    return extent.rect().value_or(Rect{});
}

/// The part of an unrepeated image's box that a trimmed frame of its size would fill.
Rect drawnArea(const platform::Image& image, const Rect& coverage)
{
    // The coverage is in shares of the box. With a box from x 100, 200 wide, a coverage from 0.25,
    // 0.5 wide, gives 150 and 100.
    const Rect box = image.localBounds();
    return {box.x + coverage.x * box.width, box.y + coverage.y * box.height, coverage.width * box.width,
            coverage.height * box.height};
}

std::string ownerOf(const plObject& node)
{
    // Two steps up: the node's creator, and then the object that made that one, whose class the
    // tables name. With either missing the owner is "?".
    const plObject* owner = node.creator() ? node.creator()->creator() : nullptr;
    return std::string(owner ? owner->className() : "?");
}

/// The layer that it is drawn on, if it is drawn at all: shown all the way up and not wholly faded.
std::optional<plName> drawnOn(const lmSceneNode& node)
{
    // What lies on a layer missing from this list counts as not drawn and is left unchecked, so a
    // new layer has to be added here.
    static constexpr plName gpuLayers[] = {layer::loading,
                                           layer::splash,
                                           layer::hs_gui_popup,
                                           layer::gui_popup,
                                           layer::gui_drag,
                                           layer::warRoom_infoLock,
                                           layer::warRoom_infoLock_bg,
                                           layer::warRoom_infoBlackout,
                                           layer::warRoom_infoPanel_purchase,
                                           layer::warRoom_infoPanel_purchase_blackout,
                                           layer::gui_top,
                                           layer::gui_front,
                                           layer::gui,
                                           layer::gui_back,
                                           layer::gui_farback,
                                           layer::hs_gui_front,
                                           layer::hs_gui,
                                           layer::hs_gui_back,
                                           layer::hs_gui_farback,
                                           layer::background_fg,
                                           layer::healthBars,
                                           layer::collectables,
                                           layer::fx,
                                           layer::projectile,
                                           layer::gpuLevel2,
                                           layer::gpuLevel,
                                           layer::creature,
                                           layer::structure,
                                           layer::doodads,
                                           layer::background_front,
                                           layer::background_back,
                                           layer::background_sky};
    const platform::DisplayObject* part = node.content();
    // Trails one step behind `part`, so when the walk arrives at the root it holds the child of
    // the root, which is the layer's own content.
    const platform::DisplayObject* below = nullptr;
    for (; part && part != lmGpuScene::root(); below = part, part = part->parent()) {
        // One hidden or fully faded ancestor hides all that is below it.
        if (!part->visible || part->alpha <= 0)
            return std::nullopt;
    }
    // Either the walk ran out of parents without meeting the root, so the node is not in the
    // scene, or the node's content is the root itself.
    if (!part || !below)
        return std::nullopt;
    // A layer need not exist at the moment, hence the test before its content is compared.
    for (const plName name : gpuLayers)
        if (const lmGpuLayerNode* found = lmGpuScene::getLayer(name); found && found->content() == below)
            return name;
    return std::nullopt;
}

std::vector<Piece> pieces()
{
    std::vector<Piece> found;
    // The cast below holds only for classes derived from lmGpuImageNode, so a kind added here must
    // be one of them.
    const std::array<const plClass*, 3> kinds{&lmGpuSpriteNode::Class, &lmGpuAnimatedSpriteNode::Class,
                                              &lmGpuMotionPathSpriteNode::Class};
    for (const plClass* kind : kinds) {
        for (plObject* object : plFactory::lookupType(*kind)) {
            const auto& node = static_cast<lmGpuImageNode&>(*object);
            // Without an image there is no layer name, and the node is passed over before image()
            // is asked for.
            const auto layerName = node.hasImage() ? drawnOn(node) : std::nullopt;
            // The image is tested apart from the walk, which begins at the node's content and need
            // not pass through it.
            if (!layerName || node.image().alpha <= 0 || !node.image().visible)
                continue;
            // A picture with nothing to draw has no area and is left out.
            if (const auto drawn = node.image().drawnArea())
                found.push_back({fmt::format("picture {}.{}", ownerOf(node), node.nid().text()),
                                 inWindow(node.image(), *drawn), *layerName, ownerOf(node), &node.image().frame(),
                                 std::string(node.nid().text())});
        }
    }
    for (plObject* object : plFactory::lookupType(lmGpuTextNode::Class)) {
        const auto& node = static_cast<lmGpuTextNode&>(*object);
        const auto layerName = drawnOn(node);
        // Measured by the ink and not by the field's box, which may be larger than the letters in
        // it. A text that leaves no ink is not listed.
        const auto ink = layerName && !node.text().empty() ? node.field().inkArea() : std::nullopt;
        if (ink)
            found.push_back({fmt::format("text \"{}\" of {}", node.text(), ownerOf(node)), inWindow(node.field(), *ink),
                             *layerName, ownerOf(node)});
    }
    return found;
}

/// The battle's world, which scrolls through the window from beyond its side edges.
bool isWorld(plName layerName)
{
    // The creature layer is not among these, so the drake and the fortress have to stay inside the
    // window.
    return layerName == layer::structure || layerName == layer::doodads || layerName == layer::gpuLevel ||
           layerName == layer::gpuLevel2 || layerName == layer::projectile || layerName == layer::fx ||
           layerName == layer::collectables || layerName == layer::healthBars;
}

/// The edges that the piece may cross.
int mayBleed(const Piece& piece)
{
    // The world may cross the sides from the start, but its top and bottom are held to the window
    // like any other piece.
    int edges = isWorld(piece.layer) ? left | right : 0;
    for (const Bleed& bleed : bleeds) {
        // Passes over entries for another owner, entries for a picture when the piece has no
        // frame, and entries for a node with another name.
        if ((!bleed.owner.empty() && piece.owner != bleed.owner) || (!bleed.atlas.empty() && !piece.frame) ||
            (!bleed.node.empty() && !piece.node.starts_with(bleed.node)))
            continue;
        // An atlas that is not loaded gives no frame, and its entry then allows nothing.
        const auto* atlas = bleed.atlas.empty() ? nullptr : lmGpuTextureLibrary::getTextureAtlas(bleed.atlas);
        const auto* frame = atlas ? atlas->find(bleed.frame) : nullptr;
        // The piece carries no frame name, so frames are compared by the part of the texture that
        // they show.
        const bool shows = frame && piece.frame && frame->texture() == piece.frame->texture() &&
                           frame->region() == piece.frame->region();
        if (bleed.atlas.empty() || shows)
            edges |= bleed.edges;
    }
    return edges;
}

/// How far a rectangle reaches out of the window at each edge that it may not cross, as "the top edge by 12 px".
std::vector<std::string> overhangs(const Rect& area, double width, double height, int allowed = 0)
{
    std::vector<std::string> found;
    // Each distance is positive when the area reaches beyond that edge. An area with y -12 gives
    // 12 at the top, which is more than the tolerance and is reported unless `allowed` holds the
    // top bit.
    const std::tuple<Edge, const char*, double> beyond[] = {{left, "left", -area.x},
                                                            {top, "top", -area.y},
                                                            {right, "right", area.right() - width},
                                                            {bottom, "bottom", area.bottom() - height}};
    for (const auto& [edge, name, by] : beyond)
        if (by > roundingPx && !(allowed & edge))
            found.push_back(fmt::format("the {} edge by {:.0f} px", name, by));
    return found;
}

/// Height-fit layers carry the interface; the others the battle and the backdrops.
bool isInterface(plName layerName)
{
    // Popups, the loading curtain and the war room's info layers are not included, so the checks
    // for rails and for covering pieces pass over them.
    return layerName == layer::gui || layerName == layer::gui_top || layerName == layer::gui_front ||
           layerName == layer::gui_back || layerName == layer::gui_farback;
}

std::string nameOf(const drive::Control& control)
{
    return control.owner + "." + control.name;
}

bool named(const drive::Control& control, std::string_view name)
{
    // "BeastiarySelector" fits each control of that owner, and "Navigation.next" just the one.
    return name == control.owner || name == nameOf(control);
}

bool meantToShare(const drive::Control& one, const drive::Control& other)
{
    // Both orders are tried, since the controls come in the order of the list and not from front
    // to back.
    return std::ranges::any_of(sharedTaps, [&](const SharedTap& shared) {
        return (named(one, shared.front) && named(other, shared.behind)) ||
               (named(other, shared.front) && named(one, shared.behind));
    });
}

/// Each pair of controls whose hit areas overlap, though they are not meant to, as "a.b 0 and c.d 1 share a tap".
std::vector<std::string> sharedTapsAmong(const std::vector<drive::Control>& controls)
{
    std::vector<std::string> found;
    // The inner loop starts after the outer one, so each pair is compared once and no control with
    // itself.
    for (auto one = controls.begin(); one != controls.end(); ++one)
        for (auto other = std::next(one); other != controls.end(); ++other)
            if (overlaps(one->area, other->area) && !meantToShare(*one, *other))
                found.push_back(fmt::format("controls {} {} and {} {} share a tap", nameOf(*one), one->index,
                                            nameOf(*other), other->index));
    return found;
}

/// Whether the picture is one of the rails that finish panels at the design space's top and bottom.
bool isRail(const Piece& piece)
{
    // Only the texture is compared, so any picture from the texture that holds this frame counts
    // as a rail. While the atlas is not loaded nothing does.
    const auto* atlas = lmGpuTextureLibrary::getTextureAtlas("edges");
    const auto* frame = atlas ? atlas->find("rail_sill_beam") : nullptr;
    return frame && piece.frame && piece.frame->texture() == frame->texture();
}

/// Whether rails lie across the line from `left` to `right`, together.
bool railedAlong(const std::vector<Piece>& drawn, double line, double left, double right)
{
    // Rails are laid side by side, so their spans are joined. From 0 to 100, rails over 0 to 40
    // and 39 to 100 reach the end, while 0 to 40 and 50 to 100 stop at 40 and leave a gap.
    std::vector<std::pair<double, double>> spans;
    for (const Piece& rail : drawn)
        if (isRail(rail) && rail.area.y < line && rail.area.bottom() > line)
            spans.emplace_back(rail.area.x, rail.area.right());
    // The joining below goes through the spans once, which works only with them sorted by where
    // they begin.
    std::ranges::sort(spans);
    double reached = left;
    for (const auto& [from, to] : spans)
        if (from <= reached + roundingPx)
            reached = std::max(reached, to);
    return reached >= right - roundingPx;
}

/// Whether another piece of the interface reaches past the line across the span from `left` to `right`, upwards or
/// downwards, so that what ends at the line lies on that piece, as a coin on its panel, rather than ending a panel.
bool liesOnAnother(const std::vector<Piece>& drawn, const Piece& piece, double line, double left, double right,
                   bool upwards)
{
    // The piece is told from the others by its address, so it must be an element of `drawn` and
    // not a copy. A single piece has to span the whole width, since several together do not count
    // here.
    return std::ranges::any_of(drawn, [&](const Piece& other) {
        const Rect& area = other.area;
        return &other != &piece && isInterface(other.layer) && !isRail(other) && area.x <= left + roundingPx &&
               area.right() >= right - roundingPx &&
               (upwards ? area.y < line - roundingPx && area.bottom() > line
                        : area.bottom() > line + roundingPx && area.y < line);
    });
}

/// Where the window shows what lies above and below the design space, as one narrower than 4:3 does, each piece of
/// the interface that ends there, in the window, must end in a rail, as "picture a.b ends in a straight cut at its
/// top", unless it lies on another piece that reaches further.
std::vector<std::string> straightCuts(const std::vector<Piece>& drawn, double width, double height)
{
    // The window rows where the design space begins and ends. In a window of 1080x1920 a 4:3 band
    // is 810 high, which leaves 555 above it and 555 below.
    const double bandTop = drive::Driver::toWindow(layer::gui, {0, 0}).y;
    const double bandBottom = drive::Driver::toWindow(layer::gui, {0, Scene::SCENE_HEIGHT}).y;
    std::vector<std::string> found;
    // In a window of 4:3 or wider nothing shows beyond the design space, so no end of a panel can
    // be seen there.
    if (bandTop < roundingPx)
        return found;
    for (const Piece& piece : drawn) {
        // Only the part between the window's sides needs a rail, and a piece wholly beyond them is
        // passed over.
        const double left = std::max(piece.area.x, 0.0);
        const double right = std::min(piece.area.right(), width);
        if (!isInterface(piece.layer) || isRail(piece) || right - left <= roundingPx)
            continue;
        // A piece that reaches the window's own edge needs no finish, which is why each test below
        // also asks for more than a pixel of room before that edge.
        const Rect& area = piece.area;
        if (area.y <= bandTop + roundingPx && area.y > roundingPx && !railedAlong(drawn, area.y, left, right) &&
            !liesOnAnother(drawn, piece, area.y, left, right, true))
            found.push_back(fmt::format("{} ends in a straight cut at its top", piece.name));
        // The same at the foot of the band, with the window's bottom as the far edge.
        if (area.bottom() >= bandBottom - roundingPx && area.bottom() < height - roundingPx &&
            !railedAlong(drawn, area.bottom(), left, right) &&
            !liesOnAnother(drawn, piece, area.bottom(), left, right, false))
            found.push_back(fmt::format("{} ends in a straight cut at its bottom", piece.name));
    }
    return found;
}

/// The angles through which the fortress rocks, in radians.
std::vector<double> rockAngles()
{
    // Begins with the upright position, so there is an angle to measure even if no frame of the
    // rocking turns the fortress.
    std::vector<double> angles{0};
    for (const plXml& frame : AssetsEnemies::castleRock().children("frame"))
        if (frame.has("rotation"))
            angles.push_back(frame.number("rotation") * std::numbers::pi / 180);
    return angles;
}

// Each run has one window shape and one way of pointing. The helpers note faults in the fixture,
// and the walk checks once, at its end, that there are none.
class Layout : public GameTest, public testing::WithParamInterface<std::tuple<Shape, bool>> {
protected:
    static Shape shape() { return std::get<0>(GetParam()); }
    static bool byTouch() { return std::get<1>(GetParam()); }

    // With `veteran` set, an experienced player's save is put in place before the launch. Without
    // it the game starts on what the folder already holds.
    void start(bool veteran)
    {
        platform::HeadlessOptions options{.width = shape().width, .height = shape().height, .touch = byTouch()};
        // Both starts of the walk use the same folder, so the second one still finds the veteran's
        // profile.
        options.saveFolder = saves.path();
        if (veteran) {
            const drive::Veteran player(levelsWonBefore, seed);
            // This host serves only to move the veteran in. It is gone at the end of the block,
            // before the game is launched on the same folder.
            platform::HeadlessHost host(options);
            player.moveInto(host);
        }
        launch(options);
    }

    /// Records what leaves the window at this stop of the walk.
    void look(std::string_view stop)
    {
        // Counted first, so that the pictures are numbered from 1 and the report gives the number
        // of stops made.
        ++stops_;
        const double width = shape().width;
        const double height = shape().height;
        const std::vector<drive::Control> controls = game->controls();
        // A control is looked up as a piece with nothing but an owner, so entries that name a
        // picture or a node do not excuse it.
        for (const drive::Control& control : controls)
            for (const std::string& edge : overhangs(control.area, width, height, mayBleed({.owner = control.owner})))
                fail(stop, fmt::format("control {}.{} leaves {}", control.owner, control.name, edge));
        for (const std::string& clash : sharedTapsAmong(controls))
            fail(stop, clash);
        // While the curtain is down, only what is on it shows.
        const bool curtain = plGlobalsT::isTrue(key::loadingScreen);
        // One list serves both checks, and straightCuts() relies on its elements staying where
        // they are while it compares them.
        const std::vector<Piece> drawn = pieces();
        for (const Piece& piece : drawn) {
            if (curtain && piece.layer != layer::loading)
                continue;
            for (const std::string& edge : overhangs(piece.area, width, height, mayBleed(piece)))
                fail(stop, fmt::format("{} leaves {}", piece.name, edge));
        }
        if (!curtain)
            for (const std::string& cut : straightCuts(drawn, width, height))
                fail(stop, cut);
        shoot(stop);
    }

    /// Records which interface pieces cover the tallest fortress at the top of its rock.
    void lookAtTheFortress(std::string_view stop, std::string_view owner)
    {
        // The owner tells the war room's drake from the battle's. Nodes that are not drawn are
        // passed over.
        const lmGpuMotionPathSpriteNode* castle = nullptr;
        for (plObject* object : plFactory::lookupType(lmGpuMotionPathSpriteNode::Class))
            if (ownerOf(*object) == owner && drawnOn(*object->as<lmGpuMotionPathSpriteNode>()))
                castle = object->as<lmGpuMotionPathSpriteNode>();
        // These assertions leave only this helper. The walk goes on, and the test fails all the
        // same.
        ASSERT_NE(castle, nullptr) << "no fortress on the drake at " << stop;
        // measureFortresses() has to have run before, as without the measures there would be
        // nothing to try on the drake.
        ASSERT_FALSE(fortressCoverage_.empty());

        // The picture on show stands in for all the others: each fortress's coverage is applied to
        // its box at each angle of the rock, and the reach is the area around them all.
        platform::Image& picture = castle->image();
        const double upright = picture.rotation;
        platform::Extent reach;
        for (const double angle : rockAngles()) {
            picture.rotation = angle;
            for (const Rect& coverage : fortressCoverage_)
                reach.add(inWindow(picture, drawnArea(picture, coverage)));
        }
        // Put back, so that the game goes on from the angle it had before the measuring.
        picture.rotation = upright;
        // There is at least one angle and one coverage by now, so the reach holds something.
        const Rect fortress = *reach.rect();
        // No edge is allowed here, whatever the table of bleeds grants.
        for (const std::string& edge : overhangs(fortress, shape().width, shape().height))
            fail(stop, fmt::format("the tallest fortress leaves {}", edge));
        // Interface pieces are cut to the window first, since a part outside it hides nothing. The
        // overlap is tested before the cut, which would otherwise give a negative size.
        const Rect window{0, 0, double(shape().width), double(shape().height)};
        for (const Piece& piece : pieces())
            if (isInterface(piece.layer) && overlaps(piece.area, window) &&
                overlaps(clipped(piece.area, window), fortress))
                fail(stop, fmt::format("{} covers the tallest fortress", piece.name));
    }

    /// Records any piece of the interface, and the drake or the fortress on its back, that hides much of the building
    /// that the last battle took.
    void lookAtTheTakenBuilding(std::string_view stop)
    {
        // Each piece is judged by itself and covers are not summed. On a building of 200 by 100
        // the limit is 3000 square pixels: a cover of 50 by 50 passes, and one of 80 by 50 is
        // reported as hiding 20 %.
        const std::vector<Piece> drawn = pieces();
        const auto building = std::ranges::find(drawn, "picture WarRoomVictoryFlag.actor", &Piece::name);
        ASSERT_NE(building, drawn.end()) << "no taken building at " << stop;
        const Rect& area = building->area;
        for (const Piece& piece : drawn) {
            const Rect cover = clipped(piece.area, area);
            // The drake and the fortress are not on an interface layer, so they are let in by
            // their owner.
            const bool inFront = isInterface(piece.layer) || piece.owner == "WarRoomCreature";
            if (inFront && cover.width > 0 && cover.height > 0 &&
                cover.width * cover.height > area.width * area.height * mostOfTheBuildingHidden)
                fail(stop, fmt::format("{} hides {:.0f} % of the taken building", piece.name,
                                       100 * cover.width * cover.height / (area.width * area.height)));
        }
    }

    /// Every fortress's picture, while the war room has them all loaded.
    void measureFortresses()
    {
        // Emptied first, so that measuring again replaces the list and does not lengthen it.
        fortressCoverage_.clear();
        for (const CastleData& castle : CastleData::all()) {
            const auto* atlas = lmGpuTextureLibrary::getTextureAtlas(castle.atlas());
            ASSERT_NE(atlas, nullptr) << castle.atlas();
            fortressCoverage_.push_back(atlas->find(castle.texture())->coverage());
        }
    }

    // Only notes the fault and goes on. The expectation at the end of the walk is what fails the
    // test.
    void fail(std::string_view stop, const std::string& what) { faults_.push_back(fmt::format("{}: {}", stop, what)); }

    /// With LAYOUT_SHOTS set to a folder, each stop is saved there as a picture.
    void shoot(std::string_view stop)
    {
        const char* folder = std::getenv("LAYOUT_SHOTS");
        if (!folder)
            return;
        // The story, fourth stop of the walk, becomes "1280x800-mouse-04-story" in that window.
        // The two-digit number keeps the files in the order of the walk.
        const std::string name = fmt::format("{}/{}x{}-{}-{:02}-{}", folder, shape().width, shape().height,
                                             byTouch() ? "touch" : "mouse", stops_, stop);
        (void)game->host().screenshot().savePng(name + ".png");
        // A listing goes beside the picture, with each control and piece as left, top, right and
        // bottom, so that a fault can be traced to its numbers.
        std::ofstream listing(name + ".txt");
        for (const drive::Control& control : game->controls())
            listing << fmt::format("{}.{} {} in {:.0f} {:.0f} {:.0f} {:.0f}\n", control.owner, control.name,
                                   control.index, control.area.x, control.area.y, control.area.right(),
                                   control.area.bottom());
        for (const Piece& piece : pieces())
            listing << fmt::format("{} on {} in {:.0f} {:.0f} {:.0f} {:.0f}\n", piece.name, piece.layer.text(),
                                   piece.area.x, piece.area.y, piece.area.right(), piece.area.bottom());
    }

    // Lets animations end before a stop is looked at, as a piece caught on its way in could be
    // taken for one that leaves the window.
    void settle(double ms = 1500) { game->wait(ms); }

    /// Opens the help of the screen, looks at it and taps it away: a tap anywhere closes it.
    void lookAtTheHelp(std::string_view stop)
    {
        // Spelt with a small t: "infoT" is the level drawer's control.
        press("infot");
        settle();
        look(stop);
        game->tap({shape().width / 2.0, shape().height / 2.0});
        settle();
    }

    // Slots count from 1 and the rows of the profile screen from 0.
    static constexpr int veteranRow = drive::Veteran::slot - 1;
    // Enough for the walk to choose level 9 of the first map next.
    static constexpr int levelsWonBefore = 8;
    // Fixed, so that each run meets the same veteran.
    static constexpr std::uint64_t seed = 3;

    std::vector<std::string> faults_;
    // Shares of each fortress's frame and not pixels, so they can be applied to the picture at
    // whatever size it is drawn.
    std::vector<Rect> fortressCoverage_;
    int stops_ = 0;
};

TEST_P(Layout, EveryScreenKeepsItsControlsTextsAndPicturesInTheWindow)
{
    start(true);
    // Shorter than the usual wait, so that the splash is still up when it is looked at.
    settle(800);
    ASSERT_EQ(screen(), "Splash");
    look("splash");

    awaitScreen("ProfileSelect");
    look("profile select");
    // The rows have controls of the same name, and the index picks the veteran's.
    press("delete", veteranRow);
    settle();
    look("delete confirmation");
    // Declined, because the second part of the walk still needs this profile.
    press("no", veteranRow);
    settle();

    // Another row than the veteran's, which leads to the story and not to the map room.
    press("profile1");
    settle(3000);
    look("story");

    // Launched again to leave the story. The veteran is not moved in a second time, as his save is
    // still in the folder.
    start(false);
    awaitScreen("ProfileSelect");
    press(fmt::format("profile{}", veteranRow));
    awaitScreen("MapRoom");
    // The comma has each page looked at before the arrow is tried, so the last page is seen as
    // well. The loop ends when there is no arrow left to press.
    for (int page = 0; look(fmt::format("map room page {}", page)), game->press("rightTouch"); ++page)
        settle();
    press("beastiaryTab");
    settle();
    look("bestiary");
    press("DartGoblin_Standard");
    settle();
    look("bestiary card");

    Profile::current()->selectLevel("0", "9");
    // Empty sockets are what brings up the warning that is looked at further on.
    Profile::current()->clearSockets();
    goTo(screenId::WarRoom);
    // Has to come before the first lookAtTheFortress(), and here, where the atlases are loaded.
    measureFortresses();
    // The empty first entry looks at the list as it opens, before any filter is pressed.
    for (const char* filter : {"", "soldierTouch", "siegeTouch", "magicTouch", "researchTouch", "lockTouch"}) {
        if (*filter)
            press(filter);
        settle();
        look(fmt::format("war room squads {}", filter));
    }
    lookAtTheTakenBuilding("war room squads");
    lookAtTheHelp("war room squads help");
    press("infoT");
    settle();
    look("level drawer");
    // The same tab closes the drawer again, so that it does not lie over the stops that follow.
    press("infoT");
    settle();
    press("castleTouch");
    for (const char* filter : {"", "smallTouch", "mediumTouch", "largeTouch"}) {
        if (*filter)
            press(filter);
        settle();
        look(fmt::format("war room fortresses {}", filter));
    }
    lookAtTheHelp("war room fortresses help");
    // Each fortress is previewed in turn, since the reach is worked out from the box of the
    // picture on show, which may differ from one to the next.
    for (const CastleData& castle : CastleData::all()) {
        pl::shout(msg::SetCastle, castle.id());
        settle(100);
        lookAtTheFortress(fmt::format("war room previewing fortress {}", castle.id()), "WarRoomCreature");
    }
    press("next");
    settle();
    look("empty-socket warning");

    // Goes into battle in spite of the warning, with the sockets still empty.
    press("yes");
    awaitScreen("Play");
    settle(3000);
    look("battle");
    lookAtTheFortress("battle", "Creature");
    // Both news are shouted here, so that the tabs come up without waiting for the battle to bring
    // them.
    pl::shout(msg::AddBeastiaryPop, "DartGoblin_Standard");
    pl::shout(msg::AddTipPop, "armor");
    // Long enough for both tabs to have slid to their places, where their hit areas are to be
    // judged.
    settle(4000);
    look("battle with news");
    lookAtTheFortress("battle with news", "Creature");
    for (const char* news : {"beastiaryPopupIndicator.activate", "tipPopupIndicator.activate"}) {
        press(news);
        settle();
        look(news);
        // Enemies that the battle has met meanwhile queue cards of their own.
        for (int card = 0; card < 10 && game->press("BeastPop.okay"); ++card)
            settle();
        // The limit of ten, here and for the enemies' cards, keeps the walk from hanging on a card
        // that will not close.
        for (int card = 0; card < 10 && game->press("TipPop.okay"); ++card)
            settle();
    }
    press("pauset");
    settle();
    look("pause");
    press("resumeTouch");
    settle();
    lookAtTheHelp("battle help");

    // Shouted and not fought for, so the walk reaches the end of a battle in each window without
    // playing one.
    pl::shout(msg::GameWin);
    awaitScreen("Victory");
    settle(3000);
    look("victory");
    // How many cards a win brings is not fixed here: the loop looks at each that is up and stops
    // when there is none to press, or after eight.
    for (int card = 0; card < 8 && game->press("okay"); ++card) {
        settle();
        look(fmt::format("unlock card {}", card));
    }

    // A battle ends once, so the loss and the retreat each get a newly loaded one.
    goTo(screenId::PlayLoader);
    pl::shout(msg::GameLose);
    awaitScreen("Loss");
    settle(3000);
    look("loss");

    goTo(screenId::PlayLoader);
    press("pauset");
    settle();
    press("retreatTouch");
    awaitScreen("Retreat");
    settle(3000);
    look("retreat");

    // The message lists one fault to a line, followed by their number and that of the stops.
    EXPECT_TRUE(faults_.empty()) << fmt::format("{}\n({} faults at {} stops)", fmt::join(faults_, "\n"), faults_.size(),
                                                stops_);
}

// 15 shapes by two ways of pointing make 30 runs.
INSTANTIATE_TEST_SUITE_P(Shapes, Layout, testing::Combine(testing::ValuesIn(shapes), testing::Bool()),
                         [](const auto& run) {
                             // Names a run after its parameters, such as "1280x800ByTouch", so
                             // that one window can be picked out by a filter.
                             const Shape shape = std::get<0>(run.param);
                             return fmt::format("{}x{}By{}", shape.width, shape.height,
                                                std::get<1>(run.param) ? "Touch" : "Mouse");
                         });

} // namespace
