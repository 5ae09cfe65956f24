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
    for (const Stage& stage : stages) {
        profile.selectLevel(stage.map.id(), stage.node.id());
        goTo(screenId::WarRoom);
        for (int socket = 0; socket < socketCount; ++socket)
            profile.socketSquad(socket, squads[nextSquad++ % squads.size()].id());
        goTo(screenId::PlayLoader);
        EXPECT_LT(lmGpuTextureLibrary::statistics().loadedTexturesMB, 200) << stage.name();
        pl::shout(msg::ExitGame);
        awaitScreen("Retreat");
    }
}

} // namespace
