/*
 * Defines the two targets of the tutorial, far and close, as rows of one table that share a single
 * class. A row supplies the art, the experience, the stopping range and the names of two tutorial
 * steps. onCreate copies the numbers into the components and shows a still picture, reaching the
 * range opens the first step, and the kill completes the second.
 */
#include "core/tutorial/NamedSteps.h"
#include "game/enemies/Body.h"
#include "playloom/core/plVariant.h"

namespace {

constexpr std::string_view atlas = "tutorial";
constexpr std::string_view tutorialID = tutorialStep::onboardPlay;
constexpr double fps = 12;
constexpr double loot = 6;

/// A practice target of the first battle. It stops the fortress and opens a step of the tutorial, and the first hit
/// breaks it and completes another.
class TutorialTarget final : public LevelElement, public IRecyclable {
    PL_CLASS(TutorialTarget, LevelElement);

public:
    struct Variant {
        std::string_view name;
        plName standing;
        plName broken;
        Point offset;
        double xp;
        double stopCreatureRange;
        std::string_view opensStep;
        std::string_view completesStep;
    };

    explicit TutorialTarget(const Variant& variant) : variant_(variant) {}

    static void listAtlases(plAtlasList& atlases) { atlases.push_back(atlas); }

private:
    void onCreate() override
    {
        // With no health to wear down, a single hit is enough to kill.
        entity().maxHealth = 0;
        enemy().loot = loot;
        enemy().xp = variant_.xp;
        enemy().stopCreatureRange = variant_.stopCreatureRange;
        // The body names no atlas, since fit only needs the measurements here and the actor gets
        // its animation by hand below.
        const Body body{.offset = variant_.offset,
                        .shape = Body::circle(30, {0, -30}),
                        .tags = {tags::wood},
                        .healthBarScale = Body::noHealthBar,
                        .spawnOffset = -23};
        body.fit(*this);
        // The row's own texture name is registered as "idle", so the code after this need not know
        // which target it shows.
        createActor(body.layerName)
            .addAnimationUsingTexturesFromLibraryAtlas(atlas, variant_.standing.text(), "idle")
            .fps = fps;
        actor().gotoAndStop("idle");
    }

    PL_METHOD(void, onAtStopCreatureRange)()
    {
        stopCreature();
        // The step is unlocked before tutorials are attempted, so that the attempt can already
        // find it open.
        shout(msg::UnlockTutorialStep, tutorialID, variant_.opensStep);
        shout(msg::AttemptTutorials);
    }

    PL_METHOD(void, onKill)()
    {
        playSound("structure_wood_destroyed");
        leaveRemains(*this, atlas, variant_.broken, fps);
        shout(msg::CompleteTutorialStep, tutorialID, variant_.completesStep);
    }

    // This is a reference, so the row must outlive the target. The rows of the table below have
    // static storage and do.
    const Variant& variant_;
};

// The range decides when the fortress stops: the far target halts it at a ratio of 0.8, the close
// one lets it come on to 0.1.
constexpr TutorialTarget::Variant targets[] = {
    {.name = "TutorialEnemy_far",
     .standing = "target_sm_idle",
     .broken = "target_sm_destroyed",
     .offset = {-86, -196},
     .xp = 4,
     .stopCreatureRange = 0.8,
     .opensStep = tutorialStep::stoppedFarTarget,
     .completesStep = tutorialStep::shootEnemy},
    {.name = "TutorialEnemy_close",
     .standing = "target_lg_idle",
     .broken = "target_lg_destroyed",
     .offset = {-86, -198},
     .xp = 1,
     .stopCreatureRange = 0.1,
     .opensStep = tutorialStep::stoppedCloseTarget,
     .completesStep = tutorialStep::activatingSpearUnit},
};
const plVariants<TutorialTarget> targetClasses{targets};

} // namespace
