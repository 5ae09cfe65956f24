// What the scene graph adds to a battle in which nothing is drawn.
#include "support/Allocations.h"

#include "lumaform/plSceneT.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "platform/HeadlessHost.h"
#include "playloom/pl.h"

namespace {

// The name of TickOf700MovingActors gives this figure too, so the two must change together.
constexpr int actorCount = 700;
constexpr std::string_view prefixes[] = {"walk", "attack", "hurt", "die"};

// Builds its node and all four animations in onCreate, from the layer and the atlas that Field
// sets up, so a Field must exist before an actor is made.
class PooledActor : public plElement, public IRecyclable {
    PL_CLASS(PooledActor, plElement);

private:
    void onCreate() override
    {
        auto& actor = scene().createGpuAnimatedSpriteNode("actor").center().attach("level");
        for (const std::string_view prefix : prefixes)
            actor.addAnimationUsingTexturesFromLibraryAtlas("actor", prefix);
        actor.play("walk");
    }
};

struct Field {
    Field()
    {
        // The app is started and the host advanced once before the layer and the atlas are added.
        app.start();
        host.advance(0);
        lmGpuScene::setupLayer("level");
        std::string frames;
        // Four prefixes with ten digits each give 40 frames, "walk0" to "die9", all of the one 8
        // by 8 bitmap.
        for (const std::string_view prefix : prefixes)
            for (const char digit : std::string_view("0123456789"))
                frames += "<frame name='" + std::string(prefix) + digit + "' width='8' height='8'/>";
        lmGpuTextureLibrary::addEmbededTextureAtlas(platform::Bitmap(platform::Pixels(8, 8)),
                                                    "<atlas>" + frames + "</atlas>", "actor");
        lmGpuTextureLibrary::loadTexture("actor");
    }

    // Declared before the app, so that it is built first and destroyed last.
    platform::HeadlessHost host;
    plApp app;
};

void TickOf700MovingActors(benchmark::State& state)
{
    Field field;
    std::vector<plSceneT*> scenes;
    scenes.reserve(actorCount);
    for (int i = 0; i < actorCount; ++i)
        scenes.push_back(&pl::create<PooledActor>().scene());
    // Made after the actors and destroyed before the field, so neither building nor clearing the
    // crowd is counted.
    const AllocationCounter counter(state);
    for (auto _ : state) {
        // One unit further on each pass, so no actor keeps its old place.
        for (plSceneT* scene : scenes)
            scene->setNodeOffset(scene->nodeOffsetX() + 1, 1000);
        field.host.advance(plTime::tickMs);
    }
}
BENCHMARK(TickOf700MovingActors)->Unit(benchmark::kMicrosecond);

void LifeOfAnActorWithFourAnimations(benchmark::State& state)
{
    Field field;
    for (auto _ : state) {
        // Pooling belongs to the timed work, so an iteration ends with the released actor already
        // dealt with.
        pl::create<PooledActor>().release();
        plFactory::poolRecycledObjects();
    }
}
BENCHMARK(LifeOfAnActorWithFourAnimations);

} // namespace
