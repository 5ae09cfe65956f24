#pragma once

#include "game/gobs/LevelComponent.h"

/// Makes its element a pile that collectors can pick up. The loot lies in the element's enemy component.
class Collectable : public LevelComponent {
    PL_DECLARE_CLASS(Collectable, LevelComponent);

public:
    double radius = 0;

    /// Pays the loot as treasure and removes the pile, once.
    void collected();

private:
    void onCreate() override;
    void onRecycle() override { radius = 0; }
};
