/*
 * Defines the buildings that hold troops: halls, which are one class driven by a table of
 * variants, and huts, which differ only in the frames they show. Each hands its atlas, shape and
 * tags to build() on creation and then adds the "idle" and "damaged" animations. A kill plays its
 * destruction, and listAtlases names the atlases of its troops along with its own.
 */
#include "game/enemies/Construction.h"

#include <fmt/core.h>

namespace {

/// A mine or a town hall: a broad stone building that does nothing but hold troops.
class Hall final : public Structure {
    PL_CLASS(Hall, Structure);

public:
    struct Variant {
        std::string_view name;
        std::string_view atlas;
        Point offset;
        ColliderShape shape;
        double spawnOffset;
    };

    explicit Hall(const Variant& variant) : variant_(variant) {}

    static void listAtlases(plAtlasList& atlases, const Variant& variant)
    {
        atlases.insert(atlases.end(), {variant.atlas, "clobberfiend_standard", "dartGoblin_standard"});
    }

private:
    static constexpr double fps = 12;

    void onCreate() override
    {
        build({.atlas = variant_.atlas,
               .offset = variant_.offset,
               .shape = variant_.shape,
               .tags = {tags::structure, tags::rockMaterial, tags::stone},
               .depth = {-15, -14},
               .spawnOffset = variant_.spawnOffset,
               .layerName = layer::structure});
        animate(fps, {"idle", "damaged"});
    }

    void onKill() override { collapse("structure_stone_destroyed"); }
    PL_METHOD(void, $idle_onEnter)() { showIntact(); }

    // Held by reference, so the variant must outlive the hall. The entries of halls do, as they
    // have static storage duration.
    const Variant& variant_;
};

constexpr Hall::Variant halls[] = {
    {"GoblinMine01", "goblinMine01", {-418, -246}, Body::box(-177, -116, 378, 117), -250},
    {"GoblinMine02", "goblinMine02", {-418, -265}, Body::box(-270, -120, 590, 120), -382},
    {"TownHall_Rage", "townHall_rage", {-362, -270}, Body::box(-270, -120, 590, 120), -300},
};
const plVariants<Hall> hallClasses{halls};

/// A hut full of troops, in one of several looks.
class GoblinHouse_Standard final : public Structure {
    PL_CLASS(GoblinHouse_Standard, Structure);

public:
    static void listAtlases(plAtlasList& atlases)
    {
        atlases.insert(atlases.end(), {body.atlas, "dartGoblin_standard", "arrow_rot", dustAtlas});
    }

private:
    static constexpr Body body{.atlas = "goblinHouses_standard",
                               .offset = {-232, -206},
                               .shape = Body::box(-50, -70, 100, 60),
                               .tags = {tags::structure, tags::rockMaterial, tags::house},
                               .depth = {-15, -13},
                               .spawnOffset = -100,
                               .layerName = layer::structure};
    static constexpr int looks = 5;
    static constexpr double fps = 24;
    static constexpr std::string_view dustAtlas = "structureCollapseDust_small";
    static constexpr Point dustAt{30, -100};

    // With look_ at 3, "idle" gives "goblinHouse03_idle". The zero is part of the format, so a
    // look of 10 would give "goblinHouse010_idle", with three digits.
    std::string framesOf(plName animation) const { return fmt::format("goblinHouse0{}_{}", look_, animation.text()); }

    void onCreate() override
    {
        build(body);
        // The look is drawn before the loop, as framesOf reads look_. onKill reads it again, so it
        // must not change afterwards, or a hut would fall as a different one.
        look_ = irand(1, looks);
        for (const plName animation : {plName("idle"), plName("damaged")})
            actor().addAnimationUsingTexturesFromLibraryAtlas(body.atlas, framesOf(animation), animation).fps = fps;
    }

    void onKill() override
    {
        playSound("House_Destroyed");
        // y grows downwards, so the dust appears above the hut's position: a hut at (500, 600)
        // puts it at (530, 500).
        shout(msg::SpawnEffect, {dustAtlas, {x + dustAt.x, y() + dustAt.y}, fps});
        fall(plName::intern(framesOf("destroyed")), fps, layer::structure);
    }

    PL_METHOD(void, $idle_onEnter)() { showIntact(); }
    void $damaged_onEnter() override { playOnce("damaged"); }

    int look_ = 1;
};

} // namespace
