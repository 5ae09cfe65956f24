#pragma once

#include "game/gobs/LevelComponent.h"

/// Enrols its element in the depth sort.
class Sortable : public LevelComponent {
    PL_DECLARE_CLASS(Sortable, LevelComponent);

public:
    /// Making the component is all there is to do.
    void setup() {}

private:
    void onCreate() override;
};
