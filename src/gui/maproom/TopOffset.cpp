#include "gui/maproom/TopOffset.h"

#include "core/Scene.h"
#include "core/flow/Flow.h"

namespace {

/// Screens are sorted into bands by their height over their width. Band 0 holds 16:9, and each taller band has this
/// much more room above the tabs.
constexpr double headroomPerBand = 170;
constexpr double bandsPerRatio = 5.33333333;
constexpr double bandsBelowWidescreen = 3;

/// Keeps its creator, a scene node, lowered. It starts to listen after the map room does, so it hears of a resize when
/// the new offset has been measured.
class TopOffsetFollower : public plObject {
    PL_CLASS(TopOffsetFollower, plObject);

    void onCreate() override
    {
        listen();
        onSceneResize();
    }

    PL_METHOD(void, onSceneResize)()
    {
        auto& node = static_cast<lmSceneNode&>(*creator());
        const double offset = *Flow::SCREEN_TOP_OFFSET_Y;
        node.setY(node.y() + offset - std::exchange(applied_, offset));
    }

    double applied_ = 0;
};

} // namespace

void topOffset::measure()
{
    const double ratio = Scene::widthFitShape();
    const double cutOff = Scene::SCENE_HEIGHT - Scene::SCENE_WIDTH * ratio;
    const double band = pl::roundHalfUp(ratio * bandsPerRatio - bandsBelowWidescreen);
    *Flow::SCREEN_TOP_OFFSET_Y = cutOff + headroomPerBand * band;
}

void topOffset::apply(lmSceneNode& node)
{
    node.create<TopOffsetFollower>();
}

const Control& topOffset::apply(const Control& pane)
{
    apply(*pane.art);
    apply(*pane.input);
    return pane;
}
