#include "gui/warRoom/WarRoomCreature.h"

#include "core/profile/Profile.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"

PL_DEFINE_CLASS(WarRoomCreature);

namespace {
constexpr platform::Color silhouetteTint = 0;
constexpr double silhouetteAlpha = 0.85;
/// A fortress's atlas may hold its picture once more as one flat shape, without the translucent shadow at its foot,
/// so that the alpha falls on it evenly.
constexpr std::string_view silhouetteSuffix = "_silhouette";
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
    if (Profile::current()->castleUnlocked(castleID))
        return SetCastle(castleID);
    const std::string silhouette = std::string(data.texture()).append(silhouetteSuffix);
    SetCastle(castleID, lmGpuTextureLibrary::hasFrame(data.atlas(), silhouette) ? silhouette : data.texture());
    castle().setAlpha(silhouetteAlpha).image().color = silhouetteTint;
}
