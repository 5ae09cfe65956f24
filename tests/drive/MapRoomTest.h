#pragma once

#include "support/GameTest.h"

#include <algorithm>

/// A player without tutorials, and ways to tell what the map room shows.
class MapRoomTest : public GameInputTest {
protected:
    void SetUp() override { start(); }

    /// Also to start the program again, with the same saves.
    void start()
    {
        bootWithProfile(device());
        recordSounds();
    }

    static Profile& profile() { return *Profile::current(); }
    void enter() { goTo(screenId::MapRoom); }

    /// The sounds that pressing the control makes.
    std::vector<std::string> soundsOf(std::string_view control)
    {
        sounds.clear();
        press(control);
        return sounds;
    }

    /// Which arrows can be pressed and how many dots there are, the lit one a star: "<.*.>".
    std::string pagination()
    {
        const auto lit = pictures("symbols", "pannel_inventory_pagedot_on");
        const auto unlit = pictures("symbols", "pannel_inventory_pagedot_off");
        std::string row(unlit.size(), '.');
        for (const lmGpuImageNode* dot : lit)
            row.insert(std::ranges::count_if(unlit, [&](auto* other) { return other->x() < dot->x(); }), "*");
        return (canPress("leftTouch") ? "<" : "") + row + (canPress("rightTouch") ? ">" : "");
    }

    bool canPress(std::string_view name) { return std::ranges::count(controls(), name) > 0; }

    platform::Point placeOf(std::string_view name)
    {
        for (const drive::Control& control : game->controls())
            if (control.name == name)
                return control.position;
        ADD_FAILURE() << "no control by the name of " << name;
        return {};
    }
};
