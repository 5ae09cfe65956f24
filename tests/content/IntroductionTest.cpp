/*
 * Gathers what the levels on the way to each level spawn, then checks which enemies that level
 * adds.
 */
#include "content/ContentTest.h"

namespace {

using Introductions = ContentTest;

TEST_F(Introductions, NewEnemiesComeAtMostTwoAtATimeAndEachWithItsTip)
{
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name());
        std::set<std::string_view> met;
        for (const Stage* before : pathTo(stage))
            for (const Trigger& trigger : before->everyTrigger())
                met.insert(spawnedBy(trigger));

        int newcomers = 0;
        for (const Trigger& trigger : stage.everyTrigger()) {
            // The insertion succeeds once for each name, so further triggers of the same enemy are
            // not counted again. Spawns without an enemy entry are passed over.
            if (const std::string_view enemy = spawnedBy(trigger); EnemyData::find(enemy) && met.insert(enemy).second) {
                ++newcomers;
                EXPECT_EQ(std::ranges::count(stage.triggers, enemy, &Trigger::tipID), 1) << enemy;
            }
        }
        EXPECT_LE(newcomers, 2);
    }
}

} // namespace
