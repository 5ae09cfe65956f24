#pragma once

#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "support/GameTest.h"

#include <algorithm>
#include <array>

/// A player without tutorials, and ways to tell what the map room shows.
class MapRoomTest : public GameInputTest {
protected:
    void SetUp() override { start(); }

    /// Also to start the program again, with the same saves.
    void start()
    {
        bootWithProfile(device());
        listener_ = game->host().audio().started.connect(
            [this](const platform::Sound& sound) { sounds_.emplace_back(sound.name()); });
    }

    static Profile& profile() { return *Profile::current(); }
    void enter() { goTo(screenId::MapRoom); }

    /// The sounds that pressing the control makes.
    std::vector<std::string> soundsOf(std::string_view control)
    {
        sounds_.clear();
        press(control);
        return sounds_;
    }

    /// The pictures on screen that show the frame.
    static std::vector<lmGpuImageNode*> pictures(std::string_view atlas, std::string_view frameName)
    {
        const platform::TextureFrame& frame = *lmGpuTextureLibrary::getTextureAtlas(atlas)->find(frameName);
        std::vector<lmGpuImageNode*> found;
        for (const plClass* kind :
             std::array<const plClass*, 2>{&lmGpuSpriteNode::Class, &lmGpuAnimatedSpriteNode::Class}) {
            for (plObject* object : plFactory::lookupType(*kind)) {
                auto& node = static_cast<lmGpuImageNode&>(*object);
                const platform::TextureFrame& drawn = node.image().frame();
                if (onScreen(node) && drawn.texture() == frame.texture() && drawn.region() == frame.region())
                    found.push_back(&node);
            }
        }
        return found;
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

private:
    std::vector<std::string> sounds_;
    platform::Subscription listener_;
};
