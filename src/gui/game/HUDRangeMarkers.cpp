/*
 * Slides two mirrored markers to the edges of the range and changes their look for a moment after
 * a tap. Each marker pairs its art with a tween and an optional edge, and `homeOf` turns that edge
 * into a screen position for both the slide and a resize. The tap messages meet in `answerTap`,
 * which spawns the effect, sets the look and schedules the return to "off".
 */
#include "gui/game/HUDRangeMarkers.h"

PL_DEFINE_CLASS(HUDRangeMarkers);

namespace {

constexpr double slideSeconds = 0.35;
constexpr double answerMs = 500;
constexpr double effectFps = 24;

} // namespace

void HUDRangeMarkers::onCreate()
{
    listen();
    near_ = buildMarker("near");
    far_ = buildMarker("far");
    near_.art->setScaleX(-1);
    // Sets the look first, because `onSceneResize` places the markers by the width of their art.
    rangeNormalize();
    onSceneResize();
}

HUDRangeMarkers::Marker HUDRangeMarkers::buildMarker(plName name)
{
    auto& art = looks("ui01", {{"off", "range_indicator"},
                               {"good", "range_indicator_good"},
                               {"bad", "range_indicator_bad"},
                               {"none", "range_indicator_noshot"}});
    return {.art = &art.setY(Scene::SCENE_HEIGHT), .slide = &tween().add(art, name)};
}

void HUDRangeMarkers::onShow()
{
    for (Marker* marker : markers())
        marker->art->attach(layer::gui_farback);
}

void HUDRangeMarkers::onHide()
{
    for (Marker* marker : markers())
        marker->art->detach();
}

void HUDRangeMarkers::onSceneResize()
{
    for (Marker* marker : markers()) {
        // A slide still running would carry the marker on to a target worked out for the old size.
        marker->slide->clear();
        marker->art->setX(homeOf(*marker));
    }
}

void HUDRangeMarkers::onShowRangeMarkers(double near, double far)
{
    near_.edge = near;
    far_.edge = far;
    for (Marker* marker : markers())
        marker->slide->x(marker->art->x(), homeOf(*marker), slideSeconds);
}

void HUDRangeMarkers::onProjectileFailRange(double x, double y)
{
    shout(msg::AlertPlayer, "target out of range");
    answerTap({x, y}, "tapLocation_outOfRange", "bad");
}

double HUDRangeMarkers::homeOf(const Marker& marker) const
{
    if (marker.edge)
        return Scene::toHeightFitX(*marker.edge);
    const double halfWidth = marker.art->width() / 2;
    // With art 80 wide, the far marker waits at x -40 and the near one 40 past the visible width.
    return &marker == &far_ ? -halfWidth : Scene::visibleWidth() + halfWidth;
}

void HUDRangeMarkers::answerTap(Point tapped, std::string_view effectAtlas, plName look)
{
    shout(msg::SpawnEffect, {.atlas = effectAtlas, .at = tapped, .fps = effectFps, .stationary = true});
    showLook(look);
    // Drops the reset of an earlier tap, which would otherwise cut this answer short.
    action().clear();
    action().delayMS(answerMs, &Self::rangeNormalize);
}

void HUDRangeMarkers::showLook(plName look)
{
    for (Marker* marker : markers()) {
        auto& art = marker->art->gotoAndStop(look);
        // The pivot depends on the size of the current look, so it is set again after each change.
        art.setPivot(art.width() / 2, art.height());
    }
}
