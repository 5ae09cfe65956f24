#pragma once

#include "core/ui/Widget.h"
#include "gui/game/HUDMessages.h"

/// The two markers between which the selected squad can hit. After a tap on the field they show, with a mark at the
/// tapped point, what came of it.
class HUDRangeMarkers : public Widget {
    PL_DECLARE_CLASS(HUDRangeMarkers, Widget);

private:
    struct Marker {
        lmGpuAnimatedSpriteNode* art = nullptr;
        plTweenable* slide = nullptr;
        /// The battle x at which it belongs. It waits off the screen until it has one.
        std::optional<double> edge;
    };

    void onCreate() override;
    void onShow() override;
    void onHide() override;
    PL_METHOD(void, onSceneResize)();
    PL_METHOD(void, onShowRangeMarkers)(double near, double far);
    PL_METHOD(void, onProjectileSuccess)(double x, double y) { answerTap({x, y}, "tapLocation_inRange", "good"); }
    PL_METHOD(void, onProjectileFailRange)(double x, double y);
    PL_METHOD(void, onProjectileFailReload)(double x, double y) { answerTap({x, y}, "tapLocation_reload", "none"); }

    Marker buildMarker(plName name);
    std::array<Marker*, 2> markers() { return {&near_, &far_}; }
    double homeOf(const Marker& marker) const;
    void answerTap(Point tapped, std::string_view effectAtlas, plName look);
    void showLook(plName look);
    void rangeNormalize() { showLook("off"); }

    Marker near_;
    Marker far_;
};
