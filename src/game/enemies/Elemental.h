#pragma once

#include "game/enemies/Combatant.h"

/// A giant that arrives as a pile of stones, and stands up in the state "assemble" once it has come into view.
class Elemental : public Combatant {
    PL_DECLARE_CLASS(Elemental, Combatant);

protected:
    static constexpr double fps = 12;

    static constexpr Body pileOf(std::string_view atlas, Point offset, const ColliderShape& shape)
    {
        return {.atlas = atlas,
                .offset = offset,
                .shape = shape,
                .tags = {tags::rockMaterial, tags::stone},
                .healthBarScale = 4,
                .speed = {20},
                .spawnOffset = -144};
    }

    Elemental() = default;

    /// Shows the pile, and looks again and again whether it has come inside a range that is drawn anew each time.
    void lieDormant(Between wakingRange);
    /// Walks for a while, and then enters "idle".
    void trudge(Between milliseconds);

    PL_METHOD(void, $assemble_onEnter)();
    PL_METHOD(virtual void, $hurt_onEnter)();

private:
    void assembleCheck(Between wakingRange);
    void onKill() override;
};
