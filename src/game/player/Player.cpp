/*
 * Keeps the books of a battle. Setup reads the castle's and the squads' shares from the profile
 * and clears the command points; after that, messages add experience, bounty and treasure.
 * Experience is turned into command points at a price that depends on how many have been gained so
 * far, spent ones included. Changes are shouted for others to show, the loot as it would stand
 * after a win.
 */
#include "game/player/Player.h"

#include "core/SoundLayers.h"
#include "core/profile/Profile.h"
#include "game/player/BurdenDrake.h"
#include "playloom/tools/plSoundT.h"

#include <algorithm>

PL_DEFINE_CLASS(Player);

namespace {

constexpr double xpPerPointGained = 5;
/// Each point gained makes the next cheaper by this factor, which wins out from the twenty-eighth on.
constexpr double xpDiscount = 0.96;
/// Far above any enemy's worth. Points are earned one by one, and a slip in a data file must not take hours to pay.
constexpr unsigned mostXpAtOnce = 2000;
/// A bounty of more than this chinks.
constexpr double quietBounty = 4;

constexpr EffectOrder levelUpEffect{.atlas = "levelUp",
                                    .at = {BurdenDrake::post.x + 150, BurdenDrake::post.y - 400},
                                    .stationary = true,
                                    .scale = {2, 2}};

} // namespace

// With none gained the product is 0 and the floor makes it 1; then come 5, 10 (from 9.6) and 14
// (from 13.824). The floor also lets the loop in `onGiveXP` end, since each round takes off at
// least 1.
double Player::commandPointCost(unsigned totalCommandPoints)
{
    const double total = totalCommandPoints;
    return std::max(1.0, pl::roundHalfUp(total * xpPerPointGained * std::pow(xpDiscount, total - 1)));
}

bool Player::spendCommandPoints(unsigned cost)
{
    // Checked before the subtraction, because an unsigned count would wrap round to a huge one.
    if (cost > commandPoints_)
        return false;
    commandPoints_ -= cost;
    shout(msg::UpdateCommandPoints);
    return true;
}

void Player::returnCommandPoints(unsigned cost)
{
    commandPoints_ += cost;
    shout(msg::UpdateCommandPoints);
}

void Player::announceNewCommandPoints()
{
    shout(msg::UpdateCommandPoints);
    // Points given before the fortress is ready change the count but bring no level-up effect.
    if (!creatureReady_)
        return;
    shout(msg::SpawnEffect, levelUpEffect);
    shout(msg::LevelUpCP);
}

void Player::onCreate()
{
    listen();
    globals().set(key::player, this);
}

void Player::onSetupPlay()
{
    Profile& profile = *Profile::current();
    squadShare_ = 0;
    for (int socket = 0; socket < socketCount; ++socket) {
        squads_[socket] = profile.socketSquadID(socket);
        if (squads_[socket] != noSquad)
            squadShare_ += profile.squadCut(squads_[socket]);
    }
    upkeepShare_ = profile.currentCastleXML().upkeep();
    repairShare_ = profile.currentCastleXML().repair();
    commandPoints_ = totalCommandPoints_ = 0;
    shout(msg::UpdateCommandPoints);
}

void Player::onStartPlay()
{
    for (const int squadID : squads_)
        shout(msg::SetupSquad, squadID);
    globals().set(key::pausePlay, false);
}

void Player::onGiveCommandPoints(double amount)
{
    commandPoints_ = pl::toWhole<unsigned>(commandPoints_ + amount);
    // Points given outright raise the total too, and with it the stage from which the next one is
    // priced.
    totalCommandPoints_ = pl::toWhole<unsigned>(totalCommandPoints_ + amount);
    announceNewCommandPoints();
}

void Player::onGiveXP(unsigned amount)
{
    const unsigned totalBefore = totalCommandPoints_;
    xp_ += std::min(amount, mostXpAtOnce) * (1 + xpBonus);
    // The price is worked out afresh each round. From nothing, 20 experience pays 1, 5 and 10,
    // which gives three points and leaves 4 towards the next at 14. The three are announced once,
    // after the loop, and the bar is sent 4 / 14, about 0.29.
    while (xp_ >= commandPointCost(totalCommandPoints_)) {
        xp_ -= commandPointCost(totalCommandPoints_);
        ++commandPoints_;
        ++totalCommandPoints_;
        sound().play("cp_lvl_up", false, soundLayer::ui);
    }
    if (totalCommandPoints_ != totalBefore)
        announceNewCommandPoints();
    shout(msg::UpdateXP, xp_ / commandPointCost(totalCommandPoints_));
}

void Player::onGiveBounty(double amount)
{
    // The bonus counts towards the sound as well: a bounty of 4 is quiet by itself, but with a
    // bonus of 0.25 it pays 5 and is heard.
    const double paid = amount * (1 + bountyBonus);
    if (paid > quietBounty)
        sound().play("treasure_grab", false, soundLayer::ui);
    bounty_ += paid;
    shout(msg::UpdateLootAmount, gameWinLoot());
}

void Player::onGiveTreasure(double amount)
{
    treasure_ += amount;
    shout(msg::UpdateLootAmount, gameWinLoot());
}
