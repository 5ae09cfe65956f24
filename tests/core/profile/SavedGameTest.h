/*
 * Sets up the profile manager over a temporary save folder and lets a test end and start the
 * program at will. `restart` rebuilds host and engine and publishes `files` again, so what
 * survives is what was written to the disk and the fixture's own members. `play` chooses and
 * finalizes a slot and empties `shouted`; `playAfterRestart` does so on a new start.
 */
#pragma once

#include "core/data/Keys.h"
#include "core/profile/Profile.h"
#include "core/profile/ProfileManager.h"
#include "platform/HeadlessHost.h"
#include "platform/TemporaryFolder.h"
#include "playloom/pl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The profile manager on a small campaign, with saves on the disk that outlast `restart`.
class SavedGameTest : public testing::Test {
protected:
    void SetUp() override { restart(); }
    void TearDown() override { EXPECT_THAT(pl::takeFaults(), testing::IsEmpty()); }

    /// Ends the program without warning and starts it again.
    virtual void restart()
    {
        // The engine is ended before the host under it is replaced.
        app.reset();
        host.emplace(platform::HeadlessOptions{.saveFolder = saves.path()});
        app.emplace();
        // Both listeners are set before the manager exists, so that what it logs and shouts while
        // it starts is caught too.
        pl::readLog([this](std::size_t, std::string_view line) { logged.emplace_back(line); });
        plDispatcher::observe([this](const plShoutEvent& event) {
            std::string& line = shouted.emplace_back(event.name);
            for (const std::string& argument : event.args)
                line += " " + argument;
        });
        // The stores are then called `test_profiles.json` for the index and `test_profile1.json`
        // and so on for the slots. This and the data come before the manager, so that it finds
        // them when it is created.
        pl::create<plElement>().globals().set(key::savePath, "test");
        for (const auto& [key, text] : files)
            provide(*key, text);
        pl::create<ProfileManager>();
    }

    static void provide(plGlobal<plXml>& key, std::string_view text)
    {
        pl::create<plElement>().globals().set(key, *plXml::parse(text));
    }

    /// Chooses the slot and keeps it.
    Profile& play(int slot = 1)
    {
        pl::shout(msg::SelectProfile, slot);
        // Without this the slot would be offered as new after a restart.
        Profile::current()->finalizeProfile();
        // Drops the messages of selecting, so that a test sees those of its own calls.
        shouted.clear();
        return *Profile::current();
    }

    // A reference from an earlier `play` must not be used after this, as the engine it belonged to
    // has ended.
    Profile& playAfterRestart()
    {
        restart();
        return play();
    }

    // The ids stand for cases: squad 2 is in a comment and so does not exist, the packs of squads
    // 7, 8 and 9 are on, off and unlisted, and squad 10 has a condition without its comma.
    std::map<plGlobal<plXml>*, std::string> files = {
        {&key::squads_xml, R"(<squads>
            <squad id="0"><unlock condition="badges">0</unlock><cost type="gold">0</cost>
                <unit_costs><unit index="1" type="gold">0</unit><unit index="2" type="gold">29</unit>
                            <unit index="3" type="gold">1915</unit></unit_costs></squad>
            <squad id="5"><cost type="gold">40</cost></squad>
            <squad id="1"><unlock condition="badges">0</unlock><cost type="gold">10</cost></squad>
            <!-- <squad id="2"/> -->
            <squad id="3"><unlock condition="badges">3</unlock><cost type="gold">10</cost></squad>
            <squad id="4"><unlock condition="levelCompletion">0,2</unlock></squad>
            <squad id="6"><cost type="gems">1</cost></squad>
            <squad id="7" pack="pack1"/>
            <squad id="8" pack="pack2"/>
            <squad id="9" pack="pack9"/>
            <squad id="10"><unlock condition="levelCompletion">0</unlock></squad>
         </squads>)"},
        {&key::castles_xml, R"(<castles>
            <castle id="0"><unlock condition="badges">0</unlock></castle>
            <castle id="1"><unlock condition="levelCompletion">0,1</unlock><cost lootType="gold">75</cost></castle>
            <castle id="2"/>
            <castle id="3" pack="pack1"><unlock condition="badges">0</unlock></castle>
         </castles>)"},
        {&key::products_xml, R"(<products><pack id="com.kelvorn.tessarind.packall" available="true"/>
            <pack id="com.kelvorn.tessarind.pack1" available="true"/>
            <pack id="com.kelvorn.tessarind.pack2" available="false"/></products>)"},
        {&key::maps_xml, R"(<maps><map id="0">
            <levelNode id="1"><dependency map="*" level="*"/></levelNode>
            <levelNode id="2"><dependency map="0" level="1"/></levelNode>
         </map><map id="1" pack="pack2"/></maps>)"},
        {&key::levels_xml, R"(<levels><map id="0">
            <level id="1"><objectives><loot>20</loot><kills>20</kills><time>65</time></objectives></level>
            <level id="2"><objectives><kills>0</kills></objectives></level>
         </map></levels>)"},
    };

    // Members are destroyed from the last to the first: the engine, then the host, then the lists
    // that the listeners write to, and the folder after them.
    platform::TemporaryFolder saves;
    // Not emptied by `restart`, so it spans all the starts of a test.
    std::vector<std::string> logged;
    /// Each message with its arguments.
    std::vector<std::string> shouted;
    std::optional<platform::HeadlessHost> host;
    std::optional<plApp> app;
};
