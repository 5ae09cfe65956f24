/*
 * Plays the profile selection screen through its own controls, with save files planted in a folder
 * beforehand. The fixture leaves slots A and B in use and C free; a test then damages, removes or
 * replaces a file, boots, and compares the texts, controls and messages with what the files hold.
 * Planting has to come before boot() for the screen to show it, and a second boot() in the same
 * test proves what was really kept on disk. FullDisk objects make saving fail for as long as they
 * live.
 */
#include "platform/Files.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

#include <filesystem>

#include <sys/stat.h>

using namespace testing;

namespace {

// The constructor fills the folder, so a test body can change files before its first boot().
class SlotRows : public GameInputTest {
protected:
    SlotRows() { fill(); }

    /// Slots A and B in use, C free, and nothing else in the folder.
    void fill()
    {
        // Emptying first lets a test call fill() again between cases. remove_all() also takes a
        // folder with contents, which a plain remove() would refuse.
        for (const auto& file : std::filesystem::directory_iterator(saves.path()))
            std::filesystem::remove_all(file);
        // The index marks slot 3 as free, and it gets no file of its own.
        saves.write(store("profiles"), R"({"profiles": {"1": true, "2": true, "3": false}})");
        // The four badge counts add up to the 15 in slot A's row: 1 + 2 + 4 + 8. As each is a
        // different power of two, leaving one out would give another total.
        saves.write(store("profile1"), R"({"purse": {"gold": 999999999},
            "progress": {"killsBadges": 1, "lootBadges": 2, "timeBadges": 4, "bonusBadges": 8}})");
        // Slot B has no progress at all, so its row shows 0 badges beside the 75 gold.
        saves.write(store("profile2"), std::string(slotB));
    }

    static std::string store(const std::string& name) { return "com.kelvorn.tessarind.r1_" + name + ".json"; }

    static constexpr std::string_view slotB = R"({"purse": {"gold": 75}})";
};
PLAYED_BY_MOUSE_AND_BY_TOUCH(SlotRows);

TEST_P(SlotRows, ASlotIsErasedOnlyOnceThatIsConfirmed)
{
    boot(device());
    press("delete", 1);
    press("no", 1);
    // A press on a control that is not there answers false, so this shows that "no" has closed the
    // question.
    EXPECT_FALSE(game->press("yes"));
    EXPECT_THAT(texts(), ElementsAre("Profile A", "999,999,999", "15", "Profile B", "75", "0", "new profile"));

    press("delete", 1);
    press("yes", 1);
    const auto onlyTheFirst = ElementsAre("Profile A", "999,999,999", "15", "new profile", "new profile");
    EXPECT_THAT(texts(), onlyTheFirst);
    // Only slot A still offers a delete, at index 0, so there is none at index 1.
    EXPECT_FALSE(game->press("delete", 1));

    // Starting again reads the folder anew, which shows that the slot was erased on disk and not
    // just on the screen.
    boot(device());
    EXPECT_THAT(texts(), onlyTheFirst);
    // Controls count from 0 and files from 1: "profile1" is the second row, whose file is
    // profile2.
    press("profile1");
    EXPECT_TRUE(game->until("ProfileSetup", 0));
    EXPECT_THAT(controls(), IsEmpty());
}

TEST_P(SlotRows, ASlotOfWrongKindsShowsZerosAndKeepsItsTab)
{
    // This is valid JSON with values of the wrong kinds, a string for a number and an array for an
    // object. Unlike a file that does not parse, it keeps its row, with zeros for what cannot be
    // read.
    saves.write(store("profile1"), R"({"purse": {"gold": "lots"}, "progress": [1]})");
    boot(device());
    EXPECT_THAT(texts(), ElementsAre("Profile A", "0", "0", "Profile B", "75", "0", "new profile"));
    press("delete", 0);
    press("no", 0);
    press("profile0");
    EXPECT_TRUE(game->until("ProfileLoaded", 0));
}

TEST_P(SlotRows, ADamagedSlotIsOfferedAsNewAndHarmsNoOther)
{
    // The bytes are taken before boot() so that the comparison at the end would show any rewrite
    // of the neighbour.
    const std::string neighbour = *platform::readPath(saves / store("profile2"));
    saves.write(store("profile1"), R"({"purse": {"go)");
    boot(device());
    // The notice has to go first, because its text would otherwise count in the exact list below.
    press("saveNotice");
    EXPECT_THAT(texts(), ElementsAre("new profile", "Profile B", "75", "0", "new profile"));
    press("profile0");
    EXPECT_TRUE(game->until("ProfileSetup", 0));

    // The damaged bytes are kept unchanged under the same name with ".unreadable" added.
    EXPECT_EQ(*platform::readPath(saves / (store("profile1") + ".unreadable")), R"({"purse": {"go)");
    EXPECT_EQ(*platform::readPath(saves / store("profile2")), neighbour);
}

/// A slot whose file cannot be read now shows so, offers no delete that would leave the file behind, and opens as it
/// was at a start that can read it. One whose file is gone is a new profile, set up as any other.
TEST_P(SlotRows, ASlotShowsWhetherItsFileCanBeReadOrIsGone)
{
    const std::filesystem::path slot = saves / store("profile2");
    const struct {
        std::string_view what;
        // Runs once the regular file is gone, and puts something else, or nothing, under its name.
        std::function<void()> plant;
        std::vector<std::string> row;
        // The message that a tap on the row has to bring.
        std::string_view tap;
    } cases[] = {
        {"a folder in its place",
         [&] { std::filesystem::create_directories(slot / "inside"); },
         {"Profile B", "cannot be read now"},
         "ProfileUnreadable"},
        {"a pipe in its place",
         [&] { mkfifo(slot.c_str(), 0644); },
         {"Profile B", "cannot be read now"},
         "ProfileUnreadable"},
        {"its file gone", [] {}, {"new profile"}, "ProfileSetup"},
        {"a link to nothing",
         [&] { std::filesystem::create_symlink(saves / "elsewhere.json", slot); },
         {"new profile"},
         "ProfileSetup"},
    };
    for (const auto& [what, plant, row, tap] : cases) {
        SCOPED_TRACE(what);
        fill();
        // A folder, a pipe or a link can only be created while its name is free.
        std::filesystem::remove(slot);
        plant();
        boot(device());
        // The notice is put away if there is one, with time for it to leave, so that the texts
        // below are those of the rows alone.
        if (game->press("saveNotice"))
            game->wait(1000);
        std::vector<std::string> rows{"Profile A", "999,999,999", "15"};
        rows.insert(rows.end(), row.begin(), row.end());
        rows.emplace_back("new profile");
        EXPECT_THAT(texts(), ElementsAreArray(rows));
        EXPECT_THAT(controls(), Contains("delete").Times(1)) << "only slot A can be deleted";

        press("profile1");
        EXPECT_TRUE(game->until(tap, 0));
        if (tap == "ProfileSetup") {
            Profile& profile = *Profile::current();
            EXPECT_TRUE(profile.squadPurchased(0) && profile.squadPurchased(5) && profile.castlePurchased(0));
            EXPECT_NE(profile.socketSquadID(0), noSquad);
            EXPECT_FALSE(profile.tutorialBlob().empty());
            EXPECT_FALSE(pl::shout(msg::CheckProfile, 2).front()) << "it starts over until it is finalized";
            // A slot whose file is gone has become a new profile here, so there is no old save to
            // bring back; the steps below are for the unreadable ones.
            continue;
        }
        game->wait(1000);
        EXPECT_THAT(texts(), Contains("A save cannot be read"));

        // The folder or the pipe has to make way before a regular file can take the name. The old
        // contents then return, as if the file could be read again.
        std::filesystem::remove_all(slot);
        saves.write(store("profile2"), std::string(slotB));
        boot(device());
        EXPECT_THAT(texts(), ElementsAre("Profile A", "999,999,999", "15", "Profile B", "75", "0", "new profile"));
        press("profile1");
        EXPECT_TRUE(game->until("ProfileLoaded", 0));
        EXPECT_EQ(Profile::current()->getLoot(), 75);
    }
}

TEST_P(SlotRows, SavesThatCannotBeKeptAreToldOnceOnTheScreenAndATapPutsTheNoticeAway)
{
    const auto notice = Contains("Your progress cannot be kept");
    {
        // The disk is full to the end of this block only, for the start and the choice of a
        // profile; the way to the map room has it back.
        const FullDisk full;
        boot(device());
        EXPECT_THAT(texts(), notice);
        press("profile1");
        EXPECT_TRUE(game->until("ProfileLoaded", 0)) << "the screen under the notice still takes taps";
    }
    awaitScreen("MapRoom");
    EXPECT_THAT(texts(), notice) << "it stays until it is tapped";
    press("saveNotice");
    EXPECT_THAT(texts(), Not(notice));

    {
        const FullDisk full;
        // The extra loot is a change to keep, so that leaving the screen meets the full disk a
        // second time in the same run.
        Profile::current()->giveLoot(1);
        press("prev");
        awaitScreen("ProfileSelect");
    }
    EXPECT_THAT(texts(), Not(notice)) << "once is enough";
}

TEST_P(SlotRows, ANoticeThatTheCurtainCoversTakesNoTapsAndComesBackWhenItRises)
{
    // It lives to the end of the test, so the notice cannot go away because a later save
    // succeeded.
    const FullDisk full;
    boot(device());
    ASSERT_THAT(controls(), Contains("saveNotice"));
    // This is the third row, the free slot, so the way leads to a new game and its curtain instead
    // of the map room.
    press("profile2");
    ASSERT_TRUE(game->until("ShowContinue"));
    game->wait(1000);
    EXPECT_THAT(texts(), Not(Contains("Your progress cannot be kept")));
    // The exact match shows that the covered notice is no control either, beyond its text being
    // hidden.
    EXPECT_THAT(controls(), ElementsAre("continueHit"));

    awaitScreen("Play");
    EXPECT_THAT(texts(), Contains("Your progress cannot be kept"));
    press("saveNotice");
    EXPECT_THAT(controls(), Not(Contains("saveNotice")));
}

TEST_P(SlotRows, ASaveThatWasPutAsideIsToldOnTheFirstScreen)
{
    saves.write(store("profile1"), R"({"purse": {"go)");
    boot(device());
    EXPECT_THAT(texts(), Contains("A damaged save was put aside"));
    press("saveNotice");
    EXPECT_THAT(controls(), Not(Contains("saveNotice")));
}

TEST_P(SlotRows, ThePanelAndTheBarKeepTheirPlacesWhenTheWindowChangesShape)
{
    // Only the horizontal places are compared, in the order in which the controls are listed.
    const auto places = [&] {
        std::vector<double> xs;
        for (const drive::Control& control : game->controls())
            xs.push_back(std::round(control.position.x));
        return xs;
    };
    boot(device());
    const auto onANarrowScreen = places();

    // The second start is at 16:9 and then shrinks to 4:3, so a place that is worked out only
    // once, at the start, would stay where the wide window had it.
    boot({.width = 1920, .height = 1080, .touch = GetParam()});
    game->resize(1024, 768);
    // Pointwise() also requires as many controls as before. The tolerance of 1 covers the
    // rounding: 100.4 and 100.6 lie close together but round to 100 and 101.
    EXPECT_THAT(places(), Pointwise(DoubleNear(1), onANarrowScreen));
}

} // namespace
