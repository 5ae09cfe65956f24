/*
 * setup starts the effect and keeps its layer, so that resuming can attach it there again.
 */
#include "gui/game/LimitedHUDFX.h"

PL_DEFINE_CLASS(LimitedHUDFX);

void LimitedHUDFX::setup(Point corner, std::string_view atlas, std::string_view framePrefix, plName layerName)
{
    listen();
    layer_ = layerName;
    effect_ = &looks(atlas, {{"effect", framePrefix}}).play("effect", false).at(corner.x, corner.y).attach(layer_);
}
