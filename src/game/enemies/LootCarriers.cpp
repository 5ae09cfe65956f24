/*
 * Defines three targets that carry loot. Each builds its body and registers its animations in
 * onCreate, starts an animation or its first state in onStart and handles its end in onKill. The
 * barrel sets no velocity, the barrow chooses its direction once at the start, and the wagon takes
 * its speed on entering idle.
 */
#include "game/enemies/Wagon.h"

namespace {

/// A barrel of loot that stands by the road.
class Loot_Barrel final : public Combatant {
    PL_CLASS(Loot_Barrel, Combatant);

public:
    static void listAtlases(plAtlasList& atlases) { atlases.push_back(body.atlas); }

private:
    static constexpr Body body{.atlas = "lootBarrels",
                               .offset = {-86, -198},
                               .shape = Body::circle(15, {0, -15}),
                               .tags = {tags::loot, tags::rockMaterial, tags::wood},
                               .depth = {10, 15},
                               .spawnOffset = -23};
    static constexpr std::string_view looks[] = {"lootBarrel01_idle", "lootBarrel02_idle"};
    static constexpr double fps = 12;

    void onCreate() override
    {
        build(body);
        // Whichever picture is drawn is registered under the same name, so onStart can play "idle"
        // without knowing the choice.
        actor().addAnimationUsingTexturesFromLibraryAtlas(body.atlas, pick(looks), "idle").fps = fps;
    }

    void onStart() override { actor().play("idle"); }

    void onKill() override
    {
        playSound("wagon_death");
        fall("destroyed", fps);
    }
};

/// A goblin who runs a barrow of loot past the fortress or, if he turns up too near it, most likely away from it.
class Loot_WheelBarrow final : public Combatant {
    PL_CLASS(Loot_WheelBarrow, Combatant);

public:
    static void listAtlases(plAtlasList& atlases) { atlases.push_back(body.atlas); }

private:
    static constexpr Body body{.atlas = "lootWheelBarrow",
                               .offset = {-102, -82},
                               .shape = Body::circle(35),
                               .tags = {tags::rockMaterial, tags::wood},
                               .speed = {50},
                               .spawnOffset = -36};
    static constexpr double fps = 24;
    static constexpr double fleeChance = 0.75;

    void onCreate() override
    {
        build(body);
        animate(fps, {"run"});
    }

    // Takes 1 or -1. The offset has to turn with the scale, or the mirrored picture would shift
    // against its collider: -102 becomes 102 when the barrow faces back.
    void face(double direction)
    {
        actor().setScaleX(direction);
        offsetX = direction * body.offset.x;
    }

    void onStart() override
    {
        // The chance is drawn only when the fortress is too close, and then about three barrows in
        // four flee; the rest run on past it.
        const bool flees = enemy().tooClose() && rand(1) <= fleeChance;
        face(flees ? -1 : 1);
        // With a speed of 50 that is -100 in flight and 50 otherwise.
        velX = flees ? -2 * speed : speed;
        actor().play("run");
    }

    void onKill() override
    {
        playSound("wagon_death");
        // Undoes the mirroring of a fleeing barrow before the fall, so offsetX is back at -102 by
        // then.
        face(1);
        fall("death", fps);
    }
};

/// A wagon of loot that a clobber king pushes slowly past the fortress.
class Loot_Wagon final : public Wagon {
    PL_CLASS(Loot_Wagon, Wagon);

public:
    static void listAtlases(plAtlasList& atlases) { atlases.insert(atlases.end(), {king.atlas, body.atlas}); }

private:
    static constexpr Body body{.atlas = "lootWagon",
                               .offset = {-125, -230},
                               .shape = Body::circle(50, {0, -40}),
                               .tags = {tags::rockMaterial, tags::wood},
                               .healthBarScale = 2,
                               .speed = {15},
                               .depth = {0, 1},
                               .spawnOffset = -58};
    static constexpr double fps = 24;
    static constexpr Pusher king{.node = "clobberking",
                                 .atlas = "clobberKing_push_standard",
                                 .at = {-60, 15},
                                 .fps = fps,
                                 .fallOffset = {-145, -200},
                                 .fallFps = fps};

    void onCreate() override
    {
        build(body);
        animate(fps, {"idle", "damaged"});
        addPart("wheels", body.atlas, "wheels", fps);
        addPusher(king);
    }

    void onStart() override { $activate("idle"); }
    void onKill() override { breakDown(king); }

    PL_METHOD(void, $idle_onEnter)()
    {
        // The speed is set here and not in onStart, so a wagon that comes back to idle rolls on
        // again.
        velX = speed;
        showIntact();
    }
};

} // namespace
