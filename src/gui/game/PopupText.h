#pragma once

#include "lumaform/plSceneT.h"

/// A speech bubble that fades in, fades out and releases itself.
class PopupText : public plElement {
    PL_DECLARE_CLASS(PopupText, plElement);

public:
    /// Stands the bubble over a point, `distance` away from it.
    void setup(std::string text, double x, double y, bool pointer = true, double distance = 10);
    void showPop();

private:
    void onCreate() override;
    void fadeOut();

    lmSpriteNode* bubble_ = nullptr;
};
