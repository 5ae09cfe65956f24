/*
 * Creating a scene must publish the ground line, at 480, as a global.
 */
#include "core/Scene.h"
#include "support/EngineTest.h"

using SceneTest = EngineTest;

TEST_F(SceneTest, PublishesTheGround)
{
    pl::create<Scene>();
    EXPECT_EQ(plGlobalsT::get(key::GROUND), 480);
}
