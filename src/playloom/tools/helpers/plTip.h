#pragma once

#include "playloom/tools/plMouseT.h"

class lmSpriteNode;

/// The text that a mouse binding shows beside the pointer, from its entering the target to its leaving.
class plTip : public plElement {
    PL_DECLARE_CLASS(plTip, plElement);

public:
    void setup(std::string text, plTipSettings settings, bool arrow = true, double distance = 30);
    void showTip();
    void moveTip();

private:
    void onCreate() override;

    lmSpriteNode* node_ = nullptr;
    plTipSettings settings_;
    double distance_ = 0;
};
