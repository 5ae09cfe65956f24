/*
 * Gives the tutorial and step names that code uses as constants, and pairs each step with its
 * tutorial in `all`, so that the whole set can be walked in one loop. A new step needs its
 * constant, a row in `all` and a higher array size.
 */
#pragma once

#include <array>
#include <string_view>

/// The tutorials and steps that the game names when something happens. tutorials.xml has to hold every one of them.
namespace tutorialStep {

// In `all` this tutorial owns the twelve steps of the first battle.
inline constexpr std::string_view onboardPlay = "onboardPlay";
// This one owns the four steps of the war room.
inline constexpr std::string_view onboardOutpost = "onboardOutpost";

// The first battle.
inline constexpr std::string_view selectArcher = "selectArcher";
inline constexpr std::string_view selectAutoSpear = "selectAutoSpear";
inline constexpr std::string_view activateArcher = "activateArcher";
inline constexpr std::string_view activateAutoSpearUnit = "activateAutoSpearUnit";
inline constexpr std::string_view deactivateAutoSpear = "deactivateAutoSpear";
inline constexpr std::string_view secondArcher = "secondArcher";
inline constexpr std::string_view completeLevel = "completeLevel";
inline constexpr std::string_view stoppedCloseTarget = "stoppedCloseTarget";
// A separate step from `activateAutoSpearUnit`, despite the similar name.
inline constexpr std::string_view activatingSpearUnit = "activatingSpearUnit";
inline constexpr std::string_view stoppedFarTarget = "stoppedFarTarget";
inline constexpr std::string_view shootEnemy = "shootEnemy";
inline constexpr std::string_view takeDamage = "takeDamage";

// The war room.
inline constexpr std::string_view selectSpear = "selectSpear";
inline constexpr std::string_view purchaseSpear = "purchaseSpear";
inline constexpr std::string_view positionSpear = "positionSpear";
inline constexpr std::string_view enterBattle = "enterBattle";

// A step is looked up within its tutorial, so its name alone does not identify it. The views point
// at literals, which last as long as the program.
struct Named {
    std::string_view tutorial;
    std::string_view step;
};

/// Every step above, with its tutorial.
inline constexpr std::array<Named, 16> all{{
    {onboardPlay, selectArcher},
    {onboardPlay, selectAutoSpear},
    {onboardPlay, activateArcher},
    {onboardPlay, activateAutoSpearUnit},
    {onboardPlay, deactivateAutoSpear},
    {onboardPlay, secondArcher},
    {onboardPlay, completeLevel},
    {onboardPlay, stoppedCloseTarget},
    {onboardPlay, activatingSpearUnit},
    {onboardPlay, stoppedFarTarget},
    {onboardPlay, shootEnemy},
    {onboardPlay, takeDamage},
    {onboardOutpost, selectSpear},
    {onboardOutpost, purchaseSpear},
    {onboardOutpost, positionSpear},
    {onboardOutpost, enterBattle},
}};

} // namespace tutorialStep
