/*
 * Drives the profile manager through its messages and checks the stores on the disk: an index,
 * `test_profiles.json`, which lists the slots in use, and a store for each slot. A slot counts as
 * in use once it has been finalized; selecting one that is not sets it up anew. A typical test
 * brings the folder into a certain state, by play or by writing the stores, then calls `restart`
 * and looks at the listing, the messages and the files. Damaged stores are set aside, those that
 * cannot be read are left alone, and winnings are not overwritten.
 */
#include "core/profile/SavedGameTest.h"

#include "platform/Files.h"
#include "support/Unreadable.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

class Slots : public SavedGameTest {
protected:
    std::string fileOf(const std::string& name) const { return *platform::readPath(saves / name); }
    // The answers to a message come back in a list, of which the first is taken.
    static bool inUse(int slot) { return pl::shout(msg::CheckProfile, slot).at(0); }
    static SlotData dataOf(int slot) { return pl::shout(msg::GetProfileData, slot).at(0); }
    /// Every file of the folder with its bytes.
    std::map<std::string, std::string> folder() const
    {
        std::map<std::string, std::string> files;
        for (const auto& file : fs::directory_iterator(saves.path()))
            files[file.path().filename()] = fileOf(file.path().filename());
        return files;
    }
};

TEST_F(Slots, ANewSlotIsWrittenWithTheStartingArmy)
{
    pl::shout(msg::SelectProfile, 2);

    EXPECT_THAT(std::vector(shouted.end() - 4, shouted.end()),
                ElementsAre("PushTutorial onboardPlay", "ProfileSetup", "MuteSettingsUpdated", "ProfileReady"));
    // The selected slot is listed as free until it is finalized.
    EXPECT_EQ(json::parse(fileOf("test_profiles.json")), R"({"profiles": {"1": false, "2": false, "3": false},
        "appSettings": {"soundFX": false, "music": false}})"_json);
    // Squad 0 starts with two units and squad 5 with one, in sockets 0 and 1 of fortress 0. The
    // other sockets hold the number that reads as `noSquad`.
    EXPECT_EQ(json::parse(fileOf("test_profile2.json")), R"({
        "profile": {"id": "profile_2", "version": 0.1, "setup": true},
        "settings": {"currentMapID": "0", "currentLevelID": "1", "currentCastleID": 0, "skipBestiarys": false,
                     "skipTips": false, "skipTutorial": false, "skipWarroomWarning": false,
                     "soundFX": false, "music": false},
        "purse": {"gold": 0},
        "progress": {"lootBadges": 0, "killsBadges": 0, "timeBadges": 0, "bonusBadges": 0},
        "inventory": {
            "squadsBlob": {
                "0": {"unlocked": true, "newlyUnlocked": true, "purchased": true, "favorite": false, "units": 2},
                "5": {"unlocked": true, "newlyUnlocked": true, "purchased": true, "favorite": false, "units": 1}},
            "castlesBlob": {"0": {"unlocked": true, "newlyUnlocked": false, "purchased": true,
                "bar": {"0": 0, "1": 5, "2": -2147483648, "3": -2147483648, "4": -2147483648, "5": -2147483648,
                        "6": -2147483648, "7": -2147483648}}}}})"_json);
}

TEST_F(Slots, OnlyAFinalizedSlotIsKept)
{
    pl::shout(msg::SelectProfile, 2);
    // Slot 2 has been selected but not finalized, so this gold is lost: the slot has 0 when it is
    // played below.
    Profile::current()->giveLoot(7);
    // No further call follows before the restart, so `giveLoot` must write at once.
    play(1).giveLoot(9);
    restart();
    EXPECT_TRUE(inUse(1));
    EXPECT_FALSE(inUse(2));

    shouted.clear();
    pl::shout(msg::SelectProfile, 1);
    // A kept slot is loaded and not set up: no tutorial and no `ProfileSetup`.
    EXPECT_THAT(shouted, ElementsAre("SelectProfile 1", "ProfileLoaded", "MuteSettingsUpdated", "ProfileReady"));
    EXPECT_EQ(Profile::current()->getLoot(), 9);
    EXPECT_EQ(play(2).getLoot(), 0);

    pl::shout(msg::SelectProfile, noSlot);
    EXPECT_EQ(Profile::current(), nullptr);
    EXPECT_THAT(shouted, ElementsAre("SelectProfile 0", "MuteSettingsUpdated"));
}

TEST_F(Slots, ClearingFreesOneSlotForGood)
{
    play(1);
    play(2).giveLoot(5);
    pl::shout(msg::ClearProfile, 1);
    restart();

    EXPECT_FALSE(inUse(1));
    EXPECT_EQ(dataOf(1).gold() + dataOf(1).badges(), 0);
    // Not just zeros: nothing of the old record may be left.
    EXPECT_TRUE(dataOf(1).root.empty());
    EXPECT_EQ(dataOf(2).gold(), 5);
}

TEST_F(Slots, ClearingWritesTheIndexBeforeTheSlot)
{
    play(1);
    // Each write is refused, and so logged: a folder that holds something cannot be replaced by a file.
    for (const std::string store : {"test_profiles", "test_profile1"}) {
        std::filesystem::remove(saves / (store + ".json"));
        std::filesystem::create_directories(saves / (store + ".json/occupied"));
    }
    pl::shout(msg::ClearProfile, 1);

    // The log's order is the order of writing. With the index first, a stop between the two writes
    // leaves the slot listed as free.
    EXPECT_THAT(logged, ElementsAre(HasSubstr("test_profiles.json"), HasSubstr("test_profile1.json")));
}

TEST_F(Slots, AMuteCarriesOverToNewProfilesButNotToOldOnes)
{
    play(1);
    play(2).setMusicMute(true);
    EXPECT_THAT(shouted, ElementsAre("MuteSettingsUpdated"));
    restart();

    // The last choice is kept for the whole program too. Slot 3 is new and takes it over; slot 1
    // was written before and keeps its own.
    EXPECT_TRUE(plGlobalsT::get(key::profileManager)->appSettingsBlob().isTrue("music"));
    EXPECT_FALSE(play(1).musicMute());
    EXPECT_TRUE(play(2).musicMute());
    EXPECT_TRUE(play(3).musicMute());
    EXPECT_FALSE(play(3).soundFXMute());
}

TEST_F(Slots, AnEnemyIsAnnouncedOnceAndRememberedWithTheNextWrite)
{
    Profile& profile = play();
    profile.seeBeast("Glider");
    profile.seeBeast("Glider");
    profile.seeTip("lead");
    // Writes the store, and with it the enemy and the tip seen before. The next enemy comes too
    // late for this write and is lost at the restart; it is not announced either, since
    // announcements are now skipped.
    profile.setSkipBestiarys(true);
    profile.seeBeast("Dirigible");
    EXPECT_THAT(shouted, ElementsAre("AddBeastiaryPop Glider"));
    EXPECT_TRUE(profile.beastSeen("Dirigible"));

    Profile& later = playAfterRestart();
    EXPECT_TRUE(later.beastSeen("Glider") && later.tipSeen("lead"));
    EXPECT_FALSE(later.beastSeen("Dirigible"));
}

TEST_F(Slots, ADamagedStoreIsSetAsideAndTheOthersAreUntouched)
{
    play(2).giveLoot(5);
    play(1).giveLoot(9);
    const std::string neighbour = fileOf("test_profile2.json");
    const std::string torn = fileOf("test_profile1.json").substr(0, 100);
    saves.write("test_profile1.json", torn);

    restart();
    EXPECT_FALSE(inUse(1)) << "the damaged slot is offered as a new profile";
    EXPECT_TRUE(inUse(2));
    // The start itself corrects the index, before any slot is selected.
    EXPECT_THAT(fileOf("test_profiles.json"), HasSubstr(R"("1": false)"));

    shouted.clear();
    pl::shout(msg::SelectProfile, 1);
    EXPECT_THAT(shouted, testing::Contains("ProfileSetup"));
    Profile& profile = *Profile::current();
    EXPECT_EQ(profile.getLoot(), 0);
    EXPECT_TRUE(profile.squadPurchased(5) && profile.castlePurchased(0));
    // The damaged bytes stay under another name, while the slot's own store now holds a new
    // profile.
    EXPECT_EQ(fileOf("test_profile1.json.unreadable"), torn);
    EXPECT_EQ(fileOf("test_profile2.json"), neighbour);
}

TEST_F(Slots, AStoreTooLargeForAnySaveIsSetAsideAndTheProgramStarts)
{
    play(1).giveLoot(3);
    play(2).giveLoot(5);
    play(3).giveLoot(7);
    const std::string neighbours = fileOf("test_profile2.json") + fileOf("test_profile3.json");
    // The store is now 100 GiB in size; on a file system with sparse files it takes up next to no
    // room.
    std::filesystem::resize_file(saves / "test_profile1.json", std::uintmax_t(100) << 30);

    restart();
    EXPECT_FALSE(inUse(1));
    EXPECT_TRUE(inUse(2) && inUse(3));
    EXPECT_TRUE(dataOf(1).root.empty());
    EXPECT_EQ(fileOf("test_profile2.json") + fileOf("test_profile3.json"), neighbours);
}

TEST_F(Slots, ALostIndexIsRebuiltFromTheSlots)
{
    // Slot 1 was used and cleared, so what is left of it must not count as a profile when the
    // index is rebuilt; slot 3 has not been played at all.
    play(1);
    pl::shout(msg::ClearProfile, 1);
    play(2).giveLoot(5);
    saves.write("test_profiles.json", R"({"profiles": {"1": fal)");
    restart();

    EXPECT_THAT((std::vector{inUse(1), inUse(2), inUse(3)}), ElementsAre(false, true, false));
    EXPECT_EQ(play(2).getLoot(), 5);
}

TEST_F(Slots, AValueOfTheWrongKindReadsAsInANewSlot)
{
    // In the first the sections themselves are of the wrong kind, in the second the values within
    // sections that are right.
    const std::string slots[] = {
        R"({"settings": 3, "purse": [], "progress": "x", "inventory": null, "info": true})",
        R"({"settings": {"currentMapID": 4, "currentLevelID": {}, "currentCastleID": "x", "music": "no"},
            "purse": {"gold": "lots"}, "progress": {"lootBadges": [], "levelBlob": {"0": {"1": {"won": 1}}}},
            "info": {"tipsBlob": 2}, "inventory": {"squadsBlob": {"0": {"units": true}, "1": 7},
            "castlesBlob": {"0": {"bar": {"0": "archers"}}}}})",
    };
    play();
    for (const std::string& slot : slots) {
        saves.write("test_profile1.json", slot);
        Profile& profile = playAfterRestart();
        EXPECT_EQ(dataOf(1).gold() + dataOf(1).badges(), 0);
        EXPECT_EQ(profile.currentMapID() + "/" + profile.currentLevelID(), "0/1");
        EXPECT_EQ(profile.currentCastleID(), 0);
        EXPECT_EQ(profile.socketSquadID(0), noSquad);
        // A new slot would have 2 units here; 0 shows that the store was loaded and not replaced.
        EXPECT_EQ(profile.squadUnitsPurchased(0), 0);
        EXPECT_FALSE(profile.levelWon("0", "1") || profile.musicMute() || profile.tipSeen("lead"));

        // The odd values must not stop new ones from being counted: one win brings all three
        // medals, even where `lootBadges` was a list.
        profile.completeLevel("0", "1", true, 20, 65, 20);
        EXPECT_EQ(profile.getBadges(), 3);
    }

    // The same for the index: a list is no listing of slots, and 1 is not true.
    saves.write("test_profiles.json", R"({"profiles": [true], "appSettings": {"music": 1}})");
    restart();
    EXPECT_FALSE(inUse(2));
    EXPECT_FALSE(play(2).musicMute());
}

TEST_F(Slots, HugeFiguresInAStoreSaturate)
{
    play();
    // One medal count is far too large and another already at the largest int, so their sum and
    // the medals of the victory below must stop there and not overflow.
    saves.write("test_profile1.json", R"({"purse": {"gold": 1e300}, "progress": {"lootBadges": 1e300,
        "timeBadges": 2147483647}, "inventory": {"squadsBlob": {"0": {"purchased": true, "units": 1e300}}}})");
    Profile& profile = playAfterRestart();
    profile.completeLevel("0", "1", true, 20, 65, 20);
    // Spending less than nothing would add to the purse, which is full already.
    profile.useLoot(-1);
    EXPECT_EQ(profile.getLoot(), 999'999'999);
    EXPECT_EQ(profile.getBadges(), std::numeric_limits<int>::max());
    // The squad has far more units than there are prices, so no further one is for sale.
    EXPECT_FALSE(profile.purchaseSquadUnit(0));
}

TEST_F(Slots, GoldBeyondWhatANumberHoldsIsAFullPurse)
{
    play();
    // Both figures exceed the largest double, about 1.8e308, but the store is not set aside as
    // damaged: they are read as the upper limits.
    saves.write("test_profile1.json", R"({"purse": {"gold": 1e400}, "progress": {"lootBadges": 1e999}})");
    restart();
    EXPECT_EQ(dataOf(1).gold(), 999'999'999);
    EXPECT_EQ(dataOf(1).badges(), std::numeric_limits<int>::max());
    EXPECT_FALSE(host->hadStoreTrouble(platform::StoreTrouble::setAside));
    EXPECT_EQ(play().getLoot(), 999'999'999);
}

TEST_F(Slots, AFigureOutOfBoundsReadsAsTheNearestOneKeptAndIsWrittenSo)
{
    // `held` is put into the store as it stands. Gold is kept within 0 to 999,999,999 and counts
    // within 0 to the largest int, and fractions are cut off: 1000000000.5 gives a count of
    // 1,000,000,000 but a full purse.
    const struct {
        std::string_view held;
        std::int64_t gold;
        int count;
    } cases[] = {
        {"-5", 0, 0},
        {"-1e300", 0, 0},
        {"9223372036854775808", 999'999'999, std::numeric_limits<int>::max()},
        {"1000000000.5", 999'999'999, 1'000'000'000},
        {"12.75", 12, 12},
    };
    // Doubled braces are plain ones to `fmt::format`; `{0}` puts the same figure in all four
    // places.
    constexpr std::string_view slot = R"({{"purse": {{"gold": {0}}},
        "progress": {{"killsBadges": {0}, "levelBlob": {{"0": {{"1": {{"killCount": {0}}}}}}}}},
        "inventory": {{"squadsBlob": {{"0": {{"purchased": true, "units": {0}}}}}}}}})";
    play();
    for (const auto& [held, gold, count] : cases) {
        SCOPED_TRACE(held);
        saves.write("test_profile1.json", fmt::format(slot, held));
        restart();
        EXPECT_EQ(dataOf(1).gold(), gold) << "on the profile select screen";
        EXPECT_EQ(dataOf(1).badges(), count);

        Profile& profile = play();
        EXPECT_EQ(profile.getLoot(), gold);
        EXPECT_EQ(profile.squadUnitsPurchased(0), count);
        EXPECT_EQ(profile.levelKills("0", "1"), count);
        // Changing a setting writes the whole profile, so that the corrected figures can be seen
        // in the store.
        profile.setSkipTips(true);
        const json written = json::parse(fileOf("test_profile1.json"));
        EXPECT_EQ(written["purse"]["gold"], gold);
        EXPECT_EQ(written["progress"]["killsBadges"], count);
        EXPECT_EQ(written["progress"]["levelBlob"]["0"]["1"]["killCount"], count);
        EXPECT_EQ(written["inventory"]["squadsBlob"]["0"]["units"], count);
    }
}

TEST_F(Slots, AFileWithWinningsInASlotNeverFinalizedIsKeptAsideBeforeTheSlotStartsOver)
{
    // An index that lists no slot, so a store found in slot 1 belongs to a profile that was not
    // finalized.
    constexpr std::string_view unfinalized = R"({"profiles": {"1": false, "2": false, "3": false},
        "appSettings": {"soundFX": false, "music": false}})";
    const struct {
        std::string_view what;
        std::string_view held;
        bool kept;
    } cases[] = {
        {"gold", R"({"purse": {"gold": 10000}})", true},
        {"a medal", R"({"progress": {"bonusBadges": 1}})", true},
        {"a level won", R"({"progress": {"levelBlob": {"0": {"1": {"won": true}}}}})", true},
        {"a fresh set-up", "", false},
        {"nothing won", R"({"purse": {"gold": 0}, "progress": {"levelBlob": {"0": {"1": {"won": false}}}}})", false},
    };
    for (const auto& [what, held, kept] : cases) {
        SCOPED_TRACE(what);
        for (const auto& file : fs::directory_iterator(saves.path()))
            fs::remove(file);
        if (held.empty()) {
            // The store of this case is the one that selecting writes: a bare starting army is not
            // worth keeping aside.
            pl::shout(msg::SelectProfile, 1);
        } else {
            saves.write("test_profile1.json", std::string(held));
        }
        const std::string before = fileOf("test_profile1.json");
        // Replaces the index once the store is in place, ahead of the start that reads them.
        saves.write("test_profiles.json", std::string(unfinalized));
        restart();
        // A precondition: were the slot listed, it would be loaded and not started over.
        ASSERT_FALSE(inUse(1));

        pl::shout(msg::SelectProfile, 1);
        EXPECT_THAT(shouted, Contains("ProfileSetup"));
        EXPECT_EQ(Profile::current()->getLoot(), 0);
        EXPECT_EQ(dataOf(1).badges(), 0);
        EXPECT_THAT(fileOf("test_profile1.json"), HasSubstr(R"("profile_1")"));
        if (kept) {
            EXPECT_EQ(fileOf("test_profile1.json.before-new-profile"), before);
            EXPECT_THAT(logged, Contains(HasSubstr("kept aside as")));
        } else {
            EXPECT_FALSE(fs::exists(saves / "test_profile1.json.before-new-profile"));
        }
    }
}

TEST_F(Slots, ABackupPutBackIntoASlotListedAsNewStaysInTheFolderWhenTheSlotIsChosen)
{
    Profile& profile = play(1);
    profile.giveLoot(10'000);
    profile.completeLevel("0", "1", true, 20, 65, 20);
    const std::string backup = fileOf("test_profile1.json");
    pl::shout(msg::ClearProfile, 1);
    // Put back after the clearing, which has taken the slot off the index, so the next start meets
    // winnings in a free slot.
    saves.write("test_profile1.json", backup);
    // The usual name for the copy is taken, so the new copy gets a number and the earlier one
    // stays.
    saves.write("test_profile1.json.before-new-profile", "an earlier one");
    restart();

    pl::shout(msg::SelectProfile, 1);
    EXPECT_EQ(Profile::current()->getLoot(), 0);
    EXPECT_EQ(fileOf("test_profile1.json.before-new-profile"), "an earlier one");
    EXPECT_EQ(fileOf("test_profile1.json.before-new-profile2"), backup);
    restart();
    EXPECT_EQ(fileOf("test_profile1.json.before-new-profile2"), backup);
}

TEST_F(Slots, AFileWithWinningsThatCannotBeMovedAsideKeepsANewProfileFromStartingOverIt)
{
    saves.write("test_profile1.json", R"({"purse": {"gold": 2222}})");
    saves.write("test_profiles.json", R"({"profiles": {"1": false, "2": false, "3": false},
        "appSettings": {"soundFX": false, "music": false}})");
    const auto before = folder();
    EXPECT_TRUE(whereTheFolderMayNotBeWritten(saves.path(), [&] {
        // The winnings cannot be moved aside here, so selecting ends with `ProfileNotStarted` and
        // no open profile, and the folder stays byte for byte as it was.
        restart();
        pl::shout(msg::SelectProfile, 1);
        EXPECT_THAT(shouted, ElementsAre("SelectProfile 1", "ProfileNotStarted 1"));
        EXPECT_EQ(Profile::current(), nullptr);
    }));
    EXPECT_EQ(folder(), before);

    // With the folder writable again the same choice succeeds.
    restart();
    pl::shout(msg::SelectProfile, 1);
    EXPECT_THAT(shouted, Contains("ProfileSetup"));
    EXPECT_EQ(fileOf("test_profile1.json.before-new-profile"), before.at("test_profile1.json"));
}

/// A slot listed as in use, whose file is gone or holds nothing, has nothing to load: it is set up as a new profile.
TEST_F(Slots, AListedSlotWithNothingInItsPlaceStartsAsANewProfile)
{
    const struct {
        std::string_view what;
        std::function<void(const fs::path&)> leave;
    } cases[] = {
        {"deleted by hand", [](const fs::path& file) { fs::remove(file); }},
        {"a link to nothing",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_symlink(file.parent_path() / "gone.json", file);
         }},
        {"an empty record", [this](const fs::path& file) { saves.write(file.filename(), "{}"); }},
    };
    for (const auto& [what, leave] : cases) {
        SCOPED_TRACE(what);
        for (const auto& file : fs::directory_iterator(saves.path()))
            fs::remove(file);
        restart();
        play(2).giveLoot(7);
        play(1).giveLoot(5);
        // Done while the program still runs, with the index listing slot 1 as in use.
        leave(saves / "test_profile1.json");
        restart();
        // The start finds nothing to load and reports the slot as free.
        EXPECT_FALSE(inUse(1));

        pl::shout(msg::SelectProfile, 1);
        EXPECT_THAT(std::vector(shouted.end() - 4, shouted.end()),
                    ElementsAre("PushTutorial onboardPlay", "ProfileSetup", "MuteSettingsUpdated", "ProfileReady"));
        Profile& profile = *Profile::current();
        EXPECT_TRUE(profile.squadPurchased(0) && profile.squadPurchased(5) && profile.castlePurchased(0));
        EXPECT_EQ(profile.socketSquadID(0), 0);
        EXPECT_EQ(json::parse(fileOf("test_profile1.json"))["profile"]["id"], "profile_1");
        // The new store has replaced the link; writing through it would have made its target.
        EXPECT_FALSE(fs::exists(saves / "gone.json"));
        restart();
        EXPECT_FALSE(inUse(1)) << "it starts over until it is finalized";
        EXPECT_EQ(play(2).getLoot(), 7);
    }
}

/// A save that the system would not let be read, as the start with too few descriptors or as a user who may not
/// read another's file: the slots keep their listing, neither the file nor the index is touched, the player is told,
/// and the next start that can read it loads it.
TEST_F(Slots, ASaveThatCannotBeReadIsLeftAsItIsAndLoadsOnceItCan)
{
    // The frame for both causes: slots with 5 and 7 gold, then the block, then a start without it.
    // The folder must be the same after the block, and the loads that follow must add no file,
    // such as one set aside.
    const auto blockedStart = [this](const std::function<void()>& cause) {
        for (const auto& file : fs::directory_iterator(saves.path()))
            fs::remove(file);
        restart();
        play(2).giveLoot(7);
        play(1).giveLoot(5);
        pl::shout(msg::SelectProfile, noSlot);
        const auto before = folder();
        cause();
        EXPECT_EQ(folder(), before);
        restart();
        EXPECT_TRUE(inUse(1));
        EXPECT_EQ(play(1).getLoot(), 5);
        EXPECT_EQ(play(2).getLoot(), 7);
        EXPECT_EQ(folder().size(), before.size());
    };
    // What the player meets, taken down where no file may be opened and checked afterwards: a matcher's first use
    // needs a file under the undefined behaviour sanitizer.
    struct Seen {
        bool listed = false;
        bool told = false;
        bool setAside = false;
        bool notKept = false;
        bool opened = false;
        std::vector<std::string> taps;
    };
    const auto triesTheSlots = [this](std::initializer_list<int> slots) {
        // Starts the program under the block, so that the manager meets the folder as it is then.
        restart();
        Seen seen{.listed = inUse(1) && inUse(2),
                  .told = host->hadStoreTrouble(platform::StoreTrouble::cannotRead),
                  .setAside = host->hadStoreTrouble(platform::StoreTrouble::setAside),
                  .notKept = host->hadStoreTrouble(platform::StoreTrouble::notKept)};
        for (const int slot : slots) {
            shouted.clear();
            pl::shout(msg::SelectProfile, slot);
            seen.taps.insert(seen.taps.end(), shouted.begin(), shouted.end());
            seen.opened |= Profile::current() != nullptr;
        }
        return seen;
    };
    const auto toldAndOpenedNothing = [](const Seen& seen, const std::vector<std::string>& taps) {
        EXPECT_TRUE(seen.listed);
        EXPECT_TRUE(seen.told);
        EXPECT_FALSE(seen.setAside);
        EXPECT_FALSE(seen.opened);
        EXPECT_EQ(seen.taps, taps);
    };

    {
        SCOPED_TRACE("too few descriptors");
        blockedStart([&] {
            Seen seen;
            {
                // Lasts to the end of this inner block, so files can be opened again when the
                // results are checked.
                const NoFreeFiles none;
                // Slot 3 has not been used, yet it is refused as well: with the index unread the
                // manager cannot know that it is free.
                seen = triesTheSlots({1, 1, 3});
                // Nor is anything written while the index is unknown, whatever the player does.
                plGlobalsT::get(key::profileManager)->appSettingsBlob().set(saved::music, true);
                // Tries to write the changed setting; `blockedStart` then expects the folder
                // unchanged.
                plGlobalsT::get(key::profileManager)->saveProfileBlob();
                pl::shout(msg::ClearProfile, 1);
            }
            toldAndOpenedNothing(seen, {"SelectProfile 1", "ProfileUnreadable 1", "SelectProfile 1",
                                        "ProfileUnreadable 1", "SelectProfile 3", "ProfileUnreadable 3"});
            EXPECT_TRUE(seen.notKept) << "the index was not read either";
        });
    }
    {
        SCOPED_TRACE("another user's file");
        blockedStart([&] {
            EXPECT_TRUE(whereItMayNotBeRead(saves / "test_profile1.json", [&] {
                // Just the store of slot 1 is closed here. A second try is refused like the first
                // and does not turn into a new profile.
                toldAndOpenedNothing(triesTheSlots({1, 1}), {"SelectProfile 1", "ProfileUnreadable 1",
                                                             "SelectProfile 1", "ProfileUnreadable 1"});
                // The index could be written here, but unlisting the slot would leave its file to be set aside later.
                pl::shout(msg::ClearProfile, 1);
                EXPECT_TRUE(inUse(1));
                EXPECT_EQ(play(2).getLoot(), 7) << "the other slots play on";
            }));
        });
    }
}

} // namespace
