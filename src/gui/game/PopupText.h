#pragma once

#include "lumaform/plSceneT.h"

/// A speech bubble on a parchment slip in a brass rim, which fades in, fades out and releases itself.
class PopupText : public plElement {
    PL_DECLARE_CLASS(PopupText, plElement);

public:
    /// Where the bubble stands from the point that its pointer shows.
    enum class Side { above, left };

    /// Stands the bubble `distance` away from a point.
    void setup(std::string text, double x, double y, bool pointer = true, double distance = 10,
               Side side = Side::above);
    void showPop();

private:
    void onCreate() override;
    void fadeOut();

    lmSpriteNode* bubble_ = nullptr;
};
