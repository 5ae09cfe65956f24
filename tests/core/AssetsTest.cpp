/*
 * Linking the level assets must make a class findable for every design named in levels.xml; a name
 * from outside them must find nothing and leave the count of live objects as it was.
 */
#include "assets/AssetsLevels.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

using LevelDesigns = EngineTest;

TEST_F(LevelDesigns, EveryLevelsDesignIsFoundAndNoOtherClassIs)
{
    EXPECT_FALSE(AssetsLevels::find("Level_1_xml"));
    AssetsLevels::link();

    const auto designs = plXml::parse(*platform::readFile("./levels.xml"))->descendants("design");
    EXPECT_EQ(designs.size(), 48);
    for (const plXml& design : designs)
        EXPECT_TRUE(AssetsLevels::find(design.text())["trigger"]) << design.text();

    const auto objects = plFactory::liveCount();
    EXPECT_FALSE(AssetsLevels::find("core.Launcher"));
    EXPECT_EQ(plFactory::liveCount(), objects);
}
