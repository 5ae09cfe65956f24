#pragma once

#include "core/data/CastleData.h"
#include "game/Messages.h"

#include <array>

/// One battle's economy and score: experience buys command points, kills and piles bring loot, and the fortress and
/// the squads take their shares of it. It outlives the battle, for the results sheet.
class Player : public plElement {
    PL_DECLARE_CLASS(Player, plElement);

public:
    static Player* current() { return plGlobalsT::get(key::player); }

    /// The experience that the next command point costs when so many have been gained.
    static double commandPointCost(unsigned totalCommandPoints);

    /// The fortress's, in whole numbers.
    int health = 0;
    int maxHealth = 0;
    /// Fractions that research adds to experience and bounty.
    double xpBonus = 0;
    double bountyBonus = 0;
    /// In seconds. The battle clock keeps it.
    double gameTime = 0;

    unsigned commandPoints() const { return commandPoints_; }
    unsigned totalCommandPoints() const { return totalCommandPoints_; }
    bool spendCommandPoints(unsigned cost);
    void returnCommandPoints(unsigned cost);

    int killCount() const { return killCount_; }
    double bounty() const { return std::trunc(bounty_); }
    double treasure() const { return std::trunc(treasure_); }
    double income() const { return bounty() + treasure(); }

    /// Fractions, despite their names.
    double fortressUpkeepPercentage() const { return upkeepShare_; }
    double fortressRepairPercentage() const { return repairShare_; }
    double squadSharePercentage() const { return squadShare_; }

    /// Deductions are negative. The player keeps the fraction of the fortress's, the squads that of theirs.
    double fortressUpkeep() const { return -std::floor(income() * upkeepShare_); }
    double fortressRepair() const { return -std::floor(income() * repairShare_); }
    int gameWinProfit() const { return pl::toWhole(income() + fortressUpkeep()); }
    int gameLoseProfit() const { return pl::toWhole(income() + fortressRepair()); }
    int gameWinSquadShares() const { return squadSharesOf(gameWinProfit()); }
    int gameLoseSquadShares() const { return squadSharesOf(gameLoseProfit()); }
    PL_METHOD(int, gameWinLoot)() const { return lootOf(gameWinProfit()); }
    PL_METHOD(int, gameLoseLoot)() const { return lootOf(gameLoseProfit()); }

private:
    int squadSharesOf(double profit) const { return pl::toWhole(std::floor(-squadShare_ * profit)); }
    int lootOf(double profit) const { return pl::toWhole(profit + squadSharesOf(profit)); }
    void announceNewCommandPoints();

    void onCreate() override;
    PL_METHOD(void, onSetupPlay)();
    PL_METHOD(void, onCreatureReady)() { creatureReady_ = true; }
    PL_METHOD(void, onStartPlay)();
    PL_METHOD(void, onPausePlay)() { globals().set(key::pausePlay, true); }
    PL_METHOD(void, onResumePlay)() { globals().set(key::pausePlay, false); }
    PL_METHOD(void, onGiveCommandPoints)(double amount);
    PL_METHOD(void, onGiveXP)(unsigned amount);
    PL_METHOD(void, onGiveBounty)(double amount);
    PL_METHOD(void, onGiveTreasure)(double amount);
    PL_METHOD(void, onEnemyKilled)() { shout(msg::UpdateKillCount, ++killCount_); }

    std::array<int, socketCount> squads_{};
    unsigned commandPoints_ = 0;
    unsigned totalCommandPoints_ = 0;
    double xp_ = 0;
    int killCount_ = 0;
    double bounty_ = 0;
    double treasure_ = 0;
    double upkeepShare_ = 0;
    double repairShare_ = 0;
    double squadShare_ = 0;
    bool creatureReady_ = false;
};
