#pragma once

#include "gui/modal/NewsCard.h"

/// The card of a battle tip: a title, a picture if the tip has one, and a text.
class TipPop : public NewsCard {
    PL_DECLARE_CLASS(TipPop, NewsCard);

private:
    void onCreate() override;
    void onClosed() override;
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;
    void fill(std::string_view tipID) override;

    void dropPicture();

    lmGpuTextNode* title_ = nullptr;
    lmGpuTextNode* body_ = nullptr;
    plHandle<lmGpuSceneNode> picture_;
};
