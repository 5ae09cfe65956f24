#pragma once

#include "core/flow/Flow.h"
#include "core/flow/ScreenId.h"
#include "core/profile/Profile.h"
#include "drive/Driver.h"
#include "lumaform/plSceneT.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "platform/TemporaryFolder.h"
#include "playloom/pl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>

/// The whole game with its real art and data, without a display and with saves of its own. Any `pl::fault` that the
/// test has not taken fails it.
class GameTest : public testing::Test {
protected:
    /// Starts the program, or ends it and starts it again with the same saves.
    void launch(platform::HeadlessOptions options = {})
    {
        options.saveFolder = saves.path();
        endGame();
        game.emplace(options);
    }

    /// Launches the program and waits until profile select takes input.
    void boot(const platform::HeadlessOptions& options = {})
    {
        launch(options);
        awaitScreen("ProfileSelect");
    }

    /// Boots and puts a finalized profile without tutorials in the first slot. Profile select stays up and is deaf.
    Profile& bootWithProfile(const platform::HeadlessOptions& options = {})
    {
        boot(options);
        flow().currentScreen()->stopListening();
        pl::shout(msg::SelectProfile, 1);
        Profile& profile = *Profile::current();
        profile.setSkipTutorial(true);
        profile.finalizeProfile();
        return profile;
    }

    /// Goes straight to a screen, one of `screenId`, and waits until it takes input.
    void goTo(plName screen)
    {
        flow().showScreen(screen);
        awaitScreen(screen == screenId::PlayLoader ? "Play" : screen.text());
    }

    /// Turns the pages of any story on the way, and returns once the screen's own pieces have slid in.
    void awaitScreen(std::string_view name)
    {
        ASSERT_TRUE(game->awaitScreen(name)) << "waiting for " << name << " on " << screen();
        game->wait(1000);
    }

    void press(std::string_view control, std::optional<int> index = {})
    {
        EXPECT_TRUE(game->press(control, index)) << "nothing to press by the name of " << control;
    }

    /// Stands in for one of the data files until the next launch.
    static void replaceData(plGlobal<plXml>& key, std::string_view xml)
    {
        flow().globals().set(key, *plXml::parse(xml));
    }

    static Flow& flow() { return *drive::Driver::flow(); }
    static std::string_view screen() { return drive::Driver::screen(); }

    /// The names of what can be pressed now.
    std::vector<std::string> controls()
    {
        std::vector<std::string> names;
        for (const drive::Control& control : game->controls())
            names.push_back(control.name);
        return names;
    }

    static bool onScreen(const lmGpuSceneNode& node)
    {
        const platform::DisplayObject* part = node.content();
        while (part && part->visible && part != lmGpuScene::root())
            part = part->parent();
        return part == lmGpuScene::root();
    }

    /// The texts on screen, in order of creation.
    static std::vector<std::string> texts()
    {
        std::vector<std::string> shown;
        for (plObject* object : plFactory::lookupType(lmGpuTextNode::Class)) {
            const auto& node = static_cast<lmGpuTextNode&>(*object);
            if (onScreen(node) && !node.text().empty())
                shown.push_back(node.text());
        }
        return shown;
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

    /// Adds each sound that starts to `sounds`, until the next launch.
    void recordSounds()
    {
        recording_ = game->host().audio().started.connect(
            [this](const platform::Sound& sound) { sounds.emplace_back(sound.name()); });
    }

    void TearDown() override { endGame(); }

    platform::TemporaryFolder saves;
    std::optional<drive::Driver> game;
    std::vector<std::string> sounds;

private:
    void endGame()
    {
        EXPECT_THAT(pl::takeFaults(), testing::IsEmpty());
        game.reset();
    }

    platform::Subscription recording_;
};

/// A `GameTest` that runs once by mouse and once by touch: `PLAYED_BY_MOUSE_AND_BY_TOUCH(Suite);`.
class GameInputTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    static platform::HeadlessOptions device() { return {.touch = GetParam()}; }
};

#define PLAYED_BY_MOUSE_AND_BY_TOUCH(Suite)                                                                            \
    INSTANTIATE_TEST_SUITE_P(By, Suite, testing::Bool(), [](const auto& run) { return run.param ? "Touch" : "Mouse"; })
