/*
 * Defines two kinds of crossbow goblin on one shared base. The base raises the weapon, fires on
 * entering the next state and then lowers it, each step started by the end of the animation
 * before; the two final classes choose what comes after a shot and how to flee. One picks a new
 * place to shoot from, the other stays and may shoot again before it lowers the weapon. Velocities
 * are positive towards the fortress, so a retreat runs at a negative pace.
 */
#include "game/enemies/Skirmisher.h"
#include "game/enemies/projectiles/EnemyArrow.h"

namespace {

constexpr double mirrorPivotX = 154;
constexpr double fps = 12;
constexpr Point muzzle{4, -7};

/// Multiples of the walking speed.
constexpr double trot = 2;
constexpr Between sprint{3, 4};

/// A skirmisher with a crossbow, which it raises, fires and lowers. When its nerve goes, it bolts past the fortress.
class DartGoblin : public Skirmisher {
    PL_CLASS(DartGoblin, Skirmisher);

public:
    struct Variant {
        std::string_view name;
        std::string_view atlas;
        Between speed;
        Between depth;
        plType<ProjectileElement> arrow;
        double arrowGravity;
        /// The chance that it flees rather than retreats.
        double cowardice;
    };

    static void listAtlases(plAtlasList& atlases, const Variant& variant)
    {
        atlases.push_back(variant.atlas);
        variant.arrow->listAtlases(atlases);
    }

protected:
    DartGoblin(const Variant& variant, ShotChances chances) : Skirmisher(mirrorPivotX, chances), variant_(variant) {}

    /// Walks at a multiple of its speed, with its legs keeping up.
    void run(double pace)
    {
        walk(pace * speed);
        // The frame rate takes the size of the pace without its sign: a trot of 2 plays at 24
        // frames a second, and a retreat at -3 plays at 36.
        actor().setFps(std::abs(pace) * fps);
    }

    void openFire() override { $activate("raiseWeapon"); }

    void giveWay() override
    {
        // A cowardice of 0.3 makes it flee about three times in ten.
        if (rand(1) < variant_.cowardice)
            $activate("flee");
        else
            pickRetreatPosition();
    }

    void onKill() override { fall("death", fps); }

    PL_METHOD(virtual void, $fireWeapon_onAnimationEnd)() { $activate("lowerWeapon"); }
    PL_METHOD(virtual void, $lowerWeapon_onAnimationEnd)() = 0;
    PL_METHOD(virtual void, $flee_onEnter)() = 0;

private:
    void onCreate() override
    {
        build({.atlas = variant_.atlas,
               .offset = {-81, -82},
               .shape = Body::circle(13, {0, -29}),
               .tags = {tags::squishy_small},
               .healthBarScale = 0.5,
               .speed = variant_.speed,
               .depth = variant_.depth});
        arm({.vxStart = 300,
             .vxRand = 20,
             .gravityStart = variant_.arrowGravity,
             .gravityBonus = 150,
             .gravityRand = 20});
        animate(fps, {"walk", "idle", "aim", "hit", "kickback", "lower"});
    }

    // There is no roll against cowardice here: it flees at once.
    PL_METHOD(void, onRunAway)() { $activate("flee"); }

    PL_METHOD(void, $raiseWeapon_onEnter)() { playOnce("aim"); }
    PL_METHOD(void, $raiseWeapon_onAnimationEnd)() { $activate("fireWeapon"); }

    PL_METHOD(void, $fireWeapon_onEnter)()
    {
        // Counted on entry, so a roll made when the animation ends already takes this shot into
        // account.
        shotChances.countShot();
        playOnce("kickback");
        fire(variant_.arrow, muzzle);
    }

    PL_METHOD(void, $lowerWeapon_onEnter)() { playOnce("lower"); }
    void $retreat_onEnter() override { run(-sprint.draw()); }
    PL_METHOD(void, $flee_onExit)() { halt(); }

    const Variant& variant_;
};

/// A dart goblin that shoots whether the fortress walks or stands, and changes its place after every shot.
class PacingDartGoblin final : public DartGoblin {
    PL_CLASS(PacingDartGoblin, DartGoblin);

public:
    explicit PacingDartGoblin(const Variant& variant) : DartGoblin(variant, {chances, ShotChances::AtEnd::keepLast}) {}

private:
    static constexpr double chances[] = {1, 0.5, 0.3};

    void chatter() { chanceSound(0.2, {"goblin_entr", "goblin_run_rev", "goblin_run"}); }

    void onKill() override
    {
        chatter();
        Super::onKill();
    }

    void spawnCheck() override
    {
        chatter();
        // Being too close matters here only while the fortress walks; with a standing one the
        // range alone decides between waiting and moving.
        if (Enemy::creatureMoving() && enemy().tooClose())
            pickRetreatPosition();
        else if (enemy().inRange())
            $activate("idle");
        else
            $activate("moveToInRange");
    }

    void idleDecision() override
    {
        // The order matters: room to shoot comes first, then range, and only then is the chance of
        // a shot rolled. A failed roll puts the decision off.
        if (enemy().tooClose())
            giveWay();
        else if (!enemy().inRange())
            $activate("moveToInRange");
        else if (shotChances.roll())
            openFire();
        else
            decideIn(idleMs);
    }

    /// A walking fortress closes in by itself, so then only the far half of the band will do.
    void pickShootingPosition()
    {
        // With a close range of 200 and a far range of 600 the band is 400, so it picks a place
        // between 200 and 600 before a standing fortress, and between 400 and 600 before a walking
        // one.
        const double band = enemy().farRange - enemy().closeRange;
        moveToRange(enemy().farRange - rand(Enemy::creatureMoving() ? band / 2 : band));
    }

    void $moveToInRange_onEnter() override { run(trot * wayToTargetRange()); }
    // Overridden to do nothing, so that the goblin keeps heading for its range when the fortress
    // sets off.
    void $moveToInRange_onCreatureMoving() override {}
    void $moveToTargetRange_onEnter() override { run(trot * wayToTargetRange()); }
    void $moveToTargetRange_onAtTargetRange() override { $activate("idle"); }
    void $lowerWeapon_onAnimationEnd() override { pickShootingPosition(); }
    // The pace is drawn once, on entry: 3 to 4 times a speed of 17.5 to 32.5 gives 52.5 to 130.
    void $flee_onEnter() override { run(sprint.draw()); }
};

/// A dart goblin that watches, and may keep its crossbow up for another shot.
class WatchingDartGoblin final : public DartGoblin {
    PL_CLASS(WatchingDartGoblin, DartGoblin);

public:
    explicit WatchingDartGoblin(const Variant& variant) : DartGoblin(variant, {chances, ShotChances::AtEnd::startOver})
    {
    }

private:
    /// It never gets past the last, so it has four arrows in all.
    static constexpr double chances[] = {0.9, 0.2, 0.1, 0.5, 0};
    static constexpr Between holdMs{500, 1000};

    void $fireWeapon_onAnimationEnd() override
    {
        if (shotChances.roll())
            $activate("holdWeapon");
        else
            $activate("lowerWeapon");
    }

    PL_METHOD(void, $holdWeapon_onEnter)()
    {
        // A stopped animation comes to no end, so a timer has to lead back to `fireWeapon`, which
        // counts and shoots once more.
        actor().gotoAndStop("kickback");
        action().delayMS(holdMs.draw(), &Self::$activate, "fireWeapon");
    }

    void $lowerWeapon_onAnimationEnd() override { $activate("idle"); }
    void $flee_onEnter() override { run(trot); }
};

// The two pacers differ in name and atlas alone, so the remaining figures are kept here once.
constexpr DartGoblin::Variant pacer(std::string_view name, std::string_view atlas)
{
    return {.name = name,
            .atlas = atlas,
            .speed = {17.5, 32.5},
            .depth = {6, 16},
            .arrow = DartGoblin_Arrow,
            .arrowGravity = 450,
            .cowardice = 0.3};
}

constexpr DartGoblin::Variant pacers[] = {
    pacer("DartGoblin_Standard", "dartGoblin_standard"),
    pacer("DartGoblin_Armored", "dartGoblin_armored"),
};
const plVariants<PacingDartGoblin> pacerClasses{pacers};

const plVariant<WatchingDartGoblin> DartGoblin_Cinder{{.name = "DartGoblin_Cinder",
                                                       .atlas = "dartGoblin_cinder",
                                                       .speed = {25},
                                                       .depth = {5, 10},
                                                       .arrow = DartGoblinCinder_Arrow,
                                                       .arrowGravity = 500,
                                                       .cowardice = 0.5}};

} // namespace
