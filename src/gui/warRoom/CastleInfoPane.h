/*
 * Holds the fortress on show and the nodes that setup refills, so that a later press on a button
 * acts on that same fortress.
 */
#pragma once

#include "gui/warRoom/InfoPane.h"

#include <array>

class InfoStatBar;

/// Describes the selected fortress, and lets the player buy and equip it.
class CastleInfoPane : public InfoPane {
    PL_DECLARE_CLASS(CastleInfoPane, InfoPane);

public:
    void setup(const CastleData& castle);

private:
    void onCreate() override;
    void onHide() override;
    void showPositions();
    void showOwnership();

    void interaction(const plInputBinding& binding, const plInputEvent& event) override;
    bool purchase();

    // Kept by value, since interaction reads it long after setup has returned.
    CastleData castle_;
    lmSceneNode* iconHolder_ = nullptr;
    // Replaced on each setup, whereas the raw node pointers are set once in onCreate.
    plHandle<lmGpuAnimatedSpriteNode> graphic_;
    lmGpuTextNode* title_ = nullptr;
    lmGpuTextNode* description_ = nullptr;
    std::array<lmGpuAnimatedSpriteNode*, socketCount> positions_{};
    InfoStatBar* health_ = nullptr;
    lmGpuTextNode* repair_ = nullptr;
    lmGpuTextNode* upkeep_ = nullptr;
    Control equip_;
    lmSceneNode* confirmation_ = nullptr;
};
