#include "content/ContentTest.h"
#include "gui/Messages.h"

namespace {

using TextureBudget = ContentTest;

// All levels in one sitting, so that whatever one of them leaves loaded weighs on the later ones.
TEST_F(TextureBudget, NoLevelNeedsTwoHundredMegabytes)
{
    Profile& profile = *Profile::current();
    const auto squads = SquadData::all();
    std::size_t nextSquad = 0;
    double mostMB = 0;
    for (const Stage& stage : stages) {
        profile.selectLevel(stage.map.id(), stage.node.id());
        goTo(screenId::WarRoom);
        for (int socket = 0; socket < socketCount; ++socket)
            profile.socketSquad(socket, squads[nextSquad++ % squads.size()].id());
        goTo(screenId::PlayLoader);
        const double loadedMB = lmGpuTextureLibrary::statistics().loadedTexturesMB;
        EXPECT_LT(loadedMB, 200) << stage.name();
        mostMB = std::max(mostMB, loadedMB);
        pl::shout(msg::ExitGame);
        awaitScreen("Retreat");
    }
    RecordProperty("mostMB", pl::toWhole(mostMB));
}

} // namespace
