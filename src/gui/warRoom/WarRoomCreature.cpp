#include "gui/warRoom/WarRoomCreature.h"

#include "core/profile/Profile.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"

PL_DEFINE_CLASS(WarRoomCreature);

namespace {
constexpr platform::Color silhouetteTint = 0;
constexpr double silhouetteAlpha = 0.85;
} // namespace

void WarRoomCreature::onCreate()
{
    buildDrake();
    onSetCastle(Profile::current()->currentCastleID());
    start();
}

void WarRoomCreature::onSetCastle(int castleID)
{
    wear(castleID);
    actor().play("idle");
    shout(msg::WarroomCreatureStopped);
    shout(msg::ChangeLevelSpeed, 0);
}

void WarRoomCreature::wear(int castleID)
{
    const CastleData data = Profile::current()->castleXML(castleID);
    if (!lmGpuTextureLibrary::hasFrame(data.atlas(), data.texture())) {
        log(className(), "has no picture", data.texture(), "in", data.atlas());
        if (lmSceneNode* previous = scene().get("castle"))
            previous->release();
        return;
    }
    SetCastle(castleID);
    if (!Profile::current()->castleUnlocked(castleID))
        castle().setAlpha(silhouetteAlpha).image().color = silhouetteTint;
}
