#pragma once

#include "game/Messages.h"

/// Finds targets among the enemies on the field. A window holds what lies strictly between its edges, `near` being
/// the larger x. Of equals, the enemy that came first wins; with no candidate the answer is null.
class Targeting : public plElement {
    PL_DECLARE_CLASS(Targeting, plElement);

public:
    /// What is no lower on the screen than this is flying.
    static constexpr double groundTroopsY = 1000;

    static LevelElement* closest();
    static LevelElement* closestInRange(double near, double far);
    static LevelElement* closestInRangeBelowY(double near, double far, double y = groundTroopsY);
    static LevelElement* closestFlying();
    static LevelElement* closestFlyingInRange(double near, double far);

    static LevelElement* farthest();
    static LevelElement* farthestInRange(double near, double far);

    /// By maximum health.
    static LevelElement* biggest();
    static LevelElement* biggestInRange(double near, double far);
    static LevelElement* biggestInRangeBelowY(double near, double far, double y = groundTroopsY);

    /// By attack score, which only a `LevelEnemy` has.
    static LevelElement* strongest();
    static LevelElement* strongestInRange(double near, double far);
    static LevelElement* strongestInRangeBelowY(double near, double far, double y = groundTroopsY);

    /// By present health.
    static LevelElement* weakest();
    static LevelElement* weakestInRange(double near, double far);

    /// The enemy that lacks the most health.
    static LevelElement* enemyHealTarget(double amount);
    /// The walking troop nearest to the caster that does not carry the buff yet.
    static LevelElement* enemyBuffTarget(const LevelElement& caster, plName buffID);

    /// Runs a query that takes no arguments by its name.
    static LevelElement* getEnemyTarget(std::string_view query);

private:
    void onCreate() override;
};
