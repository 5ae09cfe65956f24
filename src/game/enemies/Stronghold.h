#pragma once

#include "game/enemies/Construction.h"

/// A tower or a castle. It stops the fortress, and from the moment that is within reach fires volley after volley.
class Stronghold : public Structure {
    PL_DECLARE_CLASS(Stronghold, Structure);

public:
    static constexpr Point arrowSlits[] = {{15, -250}, {20, -175}, {20, -125}, {25, -50}};

    /// One kind of shot, which leaves from each of its firing points in turn.
    struct Armament {
        plName weapon = soleWeapon;
        plType<ProjectileElement> shot;
        EnemyBallistics ballistics = siegeBow;
        plName sound = "Bow_TYpes";
        std::span<const Point> firingPoints = arrowSlits;
    };

    struct Battery {
        Armament armament;
        Volleys volleys;
    };

    struct Variant {
        std::string_view name;
        Body body;
        std::vector<Battery> batteries;
        /// From the start of one volley to that of the next.
        Between cycleMs;
        plName destroyedSound;
        std::vector<std::string_view> troopAtlases;
    };

    explicit Stronghold(const Variant& variant) : variant_(variant) {}

    static void listAtlases(plAtlasList& atlases, const Variant& variant);

protected:
    bool fortressInReach();
    void fireVolley();

    void onStart() override;
    PL_METHOD(virtual void, $idle_onUpdate)();
    PL_METHOD(virtual void, $attack_onEnter)();

private:
    void shoot(std::size_t battery);
    void splinter(std::string_view atlas, Point at);
    void spawnDebrisFall(Point at);

    void onCreate() override;
    void onKill() override;
    PL_METHOD(void, onAtStopCreatureRange)() { stopCreature(); }
    void $damaged_onEnter() override;

    const Variant& variant_;
    /// By battery.
    std::vector<std::size_t> shotsFired_;
};
