/*
 * Plays levels and battles by calls and messages alone and checks what the profile makes of the
 * results: which levels open, the best figures and medals, the unlock cards and the gold. Results
 * that must last are read again from the saved store after `playAfterRestart`. The objects of a
 * battle are stood in for by one class registered under three names.
 */
#include "core/profile/SavedGameTest.h"

using testing::ElementsAre;

namespace {

using Campaign = SavedGameTest;

TEST_F(Campaign, ALevelOpensWhenItsPredecessorIsWon)
{
    Profile& profile = play();
    EXPECT_TRUE(profile.levelUnlocked("0", "1"));
    // A defeat records nothing, whatever its figures, and `01` is a different level from `1`
    // although the numbers are equal.
    profile.completeLevel("0", "1", false, 99, 1, 99);
    profile.completeLevel("0", "01", true);
    EXPECT_FALSE(profile.levelUnlocked("0", "2"));
    EXPECT_EQ(profile.levelLoot("0", "1"), 0);

    profile.completeLevel("0", "1", true);
    EXPECT_TRUE(profile.levelUnlocked("0", "2"));
    EXPECT_FALSE(profile.levelUnlocked("0", "3"));
    EXPECT_TRUE(profile.mapAvailable("0"));
    EXPECT_FALSE(profile.mapAvailable("1") || profile.mapAvailable("2"));
}

TEST_F(Campaign, RecordsOnlyImproveAndEachMedalIsWonOnce)
{
    struct Result {
        int loot, time, kills;
        bool operator==(const Result&) const = default;
    };
    const struct {
        const char* why;
        std::string_view level;
        std::vector<Result> victories;
        // Each figure keeps its own best: more loot, less time, more kills. Victories of 25, 70, 3
        // and 2, 60, 1 give 25, 60, 3, so loot and time meet the goals of 20 and 65 while the
        // kills miss theirs of 20.
        Result best;
        std::string_view medals;
    } cases[] = {
        {"meeting the goals counts", "1", {{20, 65, 20}}, {20, 65, 20}, "LTK"},
        {"just missing them does not", "1", {{19, 66, 19}}, {19, 66, 19}, ""},
        {"doing better wins nothing twice", "1", {{20, 65, 20}, {30, 50, 25}}, {30, 50, 25}, "LTK"},
        {"a later victory makes up", "1", {{25, 70, 3}, {2, 60, 1}}, {25, 60, 3}, "LT"},
        {"a goal of 0 is a goal, a missing one is not", "2", {{0, 0, 0}}, {0, 0, 0}, "K"},
        {"a level that the data lacks", "9", {{50, 5, 50}}, {50, 5, 50}, ""},
    };
    for (const auto& [why, level, victories, best, medals] : cases) {
        // Starts the slot over, so that medals of the case before do not count.
        play().setup(1);
        for (const auto& [loot, time, kills] : victories)
            Profile::current()->completeLevel("0", level, true, loot, time, kills);

        Profile& saved = playAfterRestart();
        EXPECT_EQ((Result{saved.levelLoot("0", level), saved.levelTime("0", level), saved.levelKills("0", level)}),
                  best)
            << why;
        // A flag used as a count gives its letter once or not at all, so the medals read as text
        // such as `LT`.
        EXPECT_EQ(std::string(saved.levelLootBadge("0", level), 'L') +
                      std::string(saved.levelTimeBadge("0", level), 'T') +
                      std::string(saved.levelKillsBadge("0", level), 'K'),
                  medals)
            << why;
        EXPECT_EQ(saved.getBadges(), std::ssize(medals)) << why;
    }
}

class Cards : public plElement {
    PL_CLASS(Cards, plElement);

public:
    std::vector<std::string> queued;

private:
    void onCreate() override { listen(); }
    PL_METHOD(void, onShowUnlockPops)() { queued.emplace_back("show"); }
    PL_METHOD(void, onAddUnlockPop)(const UnlockedItem& item)
    {
        queued.push_back(std::string(item.xml.name()) + pl::toText(item.id));
    }
};

TEST_F(Campaign, AVictoryAnnouncesWhatNobodyHasSeenUnlockedYet)
{
    Profile& profile = play();
    auto& cards = pl::create<Cards>().queued;
    // Asking is enough to mark squad 6 as unlocked, so the victory below does not announce it.
    profile.squadUnlocked(6);

    profile.completeLevel("0", "1", false);
    EXPECT_THAT(std::exchange(cards, {}), ElementsAre("show"));
    profile.completeLevel("0", "1", true, 20, 65, 20);
    // The three medals of this victory unlock squad 3 and the win itself fortress 1; squad 4 still
    // waits for level 2.
    EXPECT_THAT(std::exchange(cards, {}), ElementsAre("squad1", "squad3", "squad7", "castle1", "castle3", "show"));
    profile.completeLevel("0", "1", true, 20, 65, 20);
    EXPECT_THAT(cards, ElementsAre("show"));
}

/// Answers for all three objects of a battle, which this layer does not link.
class BattleObject : public plElement {
    PL_CLASS(BattleObject, plElement);

public:
    std::string level;

private:
    PL_METHOD(int, gameWinLoot)() { return 450'000'000; }
    PL_METHOD(int, gameLoseLoot)() { return 7; }
    PL_METHOD(void, setupLevel)(std::string_view mapId, std::string_view levelId)
    {
        // Appends, so a second setup of the same object would show as `0/20/2`.
        level.append(mapId).append("/").append(levelId);
    }
};

TEST_F(Campaign, ThePlayerOutlivesItsBattleAndIsPaidUpToAFullPurse)
{
    // All three names lead to one class, so `alive` counts the three objects together.
    for (const auto name : {"game.player.Player", "game.level.Level", "game.Game"})
        pl::registerType(name, BattleObject::Class);
    const auto& alive = plFactory::lookupType(BattleObject::Class);
    play().selectLevel("0", "2");

    for (int attempt = 0; attempt < 2; ++attempt) {
        pl::shout(msg::GetPlayer);
        pl::shout(msg::GetLevel, "", "");
        pl::shout(msg::GetGame);
    }
    EXPECT_EQ(alive.size(), 3u);
    EXPECT_EQ(plGlobalsT::get(key::currentLevel)->as<BattleObject>()->level, "0/2");

    pl::shout(msg::CleanUpLevel);
    pl::shout(msg::CleanUpGame);
    // The one left is the player; the level and the game are gone.
    EXPECT_EQ(alive.size(), 1u);
    EXPECT_EQ(plGlobalsT::get(key::currentLevel), nullptr);

    pl::shout(msg::StoreGameWinStats);
    pl::shout(msg::StoreGameWinStats);
    pl::shout(msg::StoreGameLoseStats);
    EXPECT_EQ(Profile::current()->getLoot(), 900'000'007);
    // A third win would make 1,350,000,007, which the purse cuts to 999,999,999.
    pl::shout(msg::StoreGameWinStats);
    EXPECT_EQ(playAfterRestart().getLoot(), 999'999'999);
}

} // namespace
