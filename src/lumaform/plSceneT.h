#pragma once

#include "playloom/plTool.h"

/// Makes and owns an element's scene nodes.
class plSceneT : public plTool, public IRecyclable {
    PL_CLASS(plSceneT, plTool);
};
