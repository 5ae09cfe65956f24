/*
 * Follows the names that the data and the code use for classes, frames, levels, tips and
 * tutorials, and fails where one leads nowhere. Most tests walk one list of entries; those on art
 * first load a texture group or a single texture, then ask the library for the frames. Several
 * compare two whole lists regardless of order, which catches missing, surplus and doubled entries
 * at once. Two checks are also run on deliberate mistakes, to show that they can fail.
 */
#include "content/ContentTest.h"
#include "core/data/TipData.h"
#include "core/tutorial/NamedSteps.h"
#include "game/player/Command.h"
#include "gui/warRoom/Categories.h"
#include "playloom/core/plClassName.h"

namespace {

using testing::UnorderedElementsAreArray;

// Adds the loading and lookup steps that the tests share. A group has to be loaded before
// `expectFrames` is called for its atlases, whereas `expectPicture` loads its own texture.
class References : public ContentTest {
protected:
    /// For art that a screen expects its group to bring.
    void loadGroup(plName group)
    {
        lmGpuTextureLibrary::loadTextureGroup(group);
        // Lets the game run on after the request, so that the caller can look for frames as soon
        // as this returns.
        game->wait(200);
    }

    static void expectFrames(std::string_view atlas, std::string_view stem,
                             std::initializer_list<std::string_view> endings = {""})
    {
        for (const std::string_view ending : endings) {
            // Stem "archer" with endings "_on" and "_off" asks for "archer_on" and "archer_off";
            // the default ending asks for the bare stem.
            const std::string frame = fmt::format("{}{}", stem, ending);
            EXPECT_TRUE(lmGpuTextureLibrary::hasFrame(atlas, frame)) << frame << " in " << atlas;
        }
    }

    /// For art that is loaded by the name that the data gives.
    void expectPicture(std::string_view atlas, std::string_view frame)
    {
        lmGpuTextureLibrary::loadTexture(atlas);
        game->wait(200);
        expectFrames(atlas, frame);
    }

    void expectUnlockable(const WareData& ware)
    {
        const UnlockRule rule = ware.unlock();
        EXPECT_TRUE(isPresent(ware));
        EXPECT_NE(rule.condition, UnlockRule::Condition::none);
        // Three badges for each level are the most a rule may demand: 20 levels allow 60. More
        // could never be earned, and the ware would stay locked.
        EXPECT_LE(rule.badges, 3 * std::ssize(stages));
        // Reads as "if a level unlocks it, that level exists"; the other conditions do not look at
        // the level.
        EXPECT_TRUE(rule.condition != UnlockRule::Condition::levelCompletion ||
                    LevelData::find(rule.mapId, rule.levelId));
    }

    std::set<std::string_view> enemiesMet() const
    {
        std::set<std::string_view> met;
        for (const Stage& stage : stages)
            for (const Trigger& trigger : stage.everyTrigger())
                if (EnemyData::find(spawnedBy(trigger)))
                    met.insert(spawnedBy(trigger));
        return met;
    }
};

/// The names in the catalogue that the factory cannot make a class of.
std::vector<std::string_view> namesThatMakeNothing()
{
    std::vector<std::string_view> missing;
    for (const plClassName* name : plClassName::all()) {
        // A name fails in two ways: no class is registered under it, or there is one that cannot
        // be constructed.
        const plClass* type = plClass::find(name->text());
        if (!type || !type->constructible())
            missing.push_back(name->text());
    }
    return missing;
}

TEST_F(References, EveryClassThatCodeMakesByNameExists)
{
    // The screens, the battle's player, level and game, and the HUD at the least.
    EXPECT_GE(plClassName::all().size(), 14U);
    // Has to run before the two wrong names below are made, for they join the same catalogue.
    EXPECT_THAT(namesThatMakeNothing(), testing::IsEmpty());

    // A misspelt name, and the HUD's under a folder that its file does not lie in.
    const plClassName misspelt{"game.player.Playr"};
    const plClassName moved{"gui.HUD"};
    // Creating the objects was enough to enter their names, so the check that found nothing before
    // must now list exactly these two.
    EXPECT_THAT(namesThatMakeNothing(), testing::ElementsAre("game.player.Playr", "gui.HUD"));
}

TEST_F(References, EveryAtlasThatAClassListsIsRegistered)
{
    for (const plClass* type : plClass::all()) {
        plAtlasList atlases;
        type->listAtlases(atlases);
        for (const std::string_view atlas : atlases)
            EXPECT_TRUE(lmGpuTextureLibrary::isRegistered(atlas)) << type->name() << " lists " << atlas;
    }
}

TEST_F(References, EveryCommandIsSoldAsOneSquad)
{
    std::vector<std::string_view> commands;
    // The package alone is not enough: a class there that is not a `Command` is left out and needs
    // no squad.
    for (const plClass* type : plClass::all())
        if (type->package() == "game.player.commands" && plType<Command>::checked(type))
            commands.push_back(type->name());

    std::vector<std::string_view> links;
    for (const SquadData& squad : SquadData::all())
        links.push_back(squad.command().link());
    // A command that no squad sells fails here, and so do one that two squads sell and a link to
    // no command class.
    EXPECT_THAT(links, UnorderedElementsAreArray(commands));
}

TEST_F(References, EverySquadCanBeShownUnlockedAndFilled)
{
    constexpr int unitSlots = 8;
    loadGroup("warroom");
    for (const SquadData& squad : SquadData::all()) {
        SCOPED_TRACE(squad.title());
        // Looking up the id must lead back to this very entry. If two squads had the same id, the
        // lookup would give one entry for both, and the other would fail.
        EXPECT_EQ(SquadData::find(squad.id()).xml, squad.xml) << "its id is taken";
        EXPECT_NE(Category::of(squad.category()).title, "");
        expectUnlockable(squad);
        expectFrames(squad.atlas(), squad.icon(), {"_on", "_off", "_overlit"});
        expectFrames(squad.atlasSymbols(), squad.command().damageTypeIcon());
        expectFrames(squad.atlasSymbols(), squad.command().unitIcon());
        EXPECT_LE(squad.mostUnits(), unitSlots);
        EXPECT_EQ(squad.cost().currency, goldCurrency);
        // Asks for the price of each further unit: with at most 4 units, for 1, 2 and 3 already
        // owned. The first price is checked above.
        for (int owned = 1; owned < squad.mostUnits(); ++owned)
            EXPECT_EQ(squad.unitCost(owned).currency, goldCurrency) << "unit " << owned;
    }
}

TEST_F(References, EveryFortressCanBeShownAndUnlocked)
{
    loadGroup("warroom");
    for (const CastleData& castle : CastleData::all()) {
        SCOPED_TRACE(castle.title());
        EXPECT_EQ(CastleData::find(castle.id()).xml, castle.xml) << "its id is taken";
        expectUnlockable(castle);
        expectFrames(castle.atlas(), castle.texture());
        expectFrames(castle.atlas(), castle.icon(), {"_on", "_off"});
        EXPECT_EQ(castle.cost().currency, goldCurrency);
        EXPECT_LE(castle.health(), CastleData::maxCastleHP());
        // Sockets are looked up like squad categories, so one with an unknown category is reported
        // by its name.
        for (const std::string_view socket : castle.sockets())
            EXPECT_NE(Category::of(socket).id, "") << socket;
    }
}

TEST_F(References, EveryEnemyClassHasAnEntryWithItsPortraitInBattle)
{
    loadGroup("play");
    for (const EnemyData& enemy : EnemyData::all()) {
        // The entry's id doubles as the class name: "DartGoblin" must exist as
        // "game.enemies.DartGoblin".
        EXPECT_TRUE(plClass::find(fmt::format("game.enemies.{}", enemy.id()))) << enemy.id();
        expectFrames(enemy.popAtlas(), enemy.icon(), {"_pop"});
    }
    // One without an entry would die of the first hit.
    const plClass& levelEnemy = *plClass::find("game.level.LevelEnemy");
    // The opposite direction to the loop above, from what triggers can spawn to the entries.
    // Spawned classes that are not enemies are skipped.
    for (const std::string_view type : triggerType::spawning())
        if (const auto what = triggerType::spawnableOf(type); what && what->type->derivesFrom(levelEnemy)) {
            EXPECT_TRUE(EnemyData::find(what->type->name())) << type;
        }
}

TEST_F(References, TheBestiaryShowsJustTheEnemiesThatCanBeMet)
{
    loadGroup("maproom");
    std::vector<std::string_view> beasts;
    for (const plXml& beast : gameInfo()["beastiary"].descendants("beast")) {
        // Notes the id for the comparison at the end and looks up its enemy in one step.
        const EnemyData enemy = EnemyData::find(beasts.emplace_back(beast.text("id")));
        expectFrames(enemy.atlas(), enemy.icon(), {"_on", "_hi"});
        expectFrames(enemy.popAtlas(), enemy.icon(), {"_pop"});
    }
    // The set holds each enemy once, so a beast that is listed twice fails just like one that no
    // level spawns.
    EXPECT_THAT(beasts, UnorderedElementsAreArray(enemiesMet()));
}

TEST_F(References, EveryLevelIsOnAMapAndHasItsOwnDesignAndThreeGoals)
{
    // The list has one stage for each node on a map, so a level that no map places makes the
    // counts differ.
    EXPECT_EQ(stages.size(), dataFile(key::levels_xml).descendants("level").size());
    std::set<std::string_view> designs;
    loadGroup("maproom");
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name());
        EXPECT_FALSE(stage.triggers.empty());
        // Insertion fails for a design already seen, which means that two levels share it.
        EXPECT_TRUE(designs.insert(stage.level.design()).second);
        EXPECT_TRUE(stage.level.killsGoal() && stage.level.lootGoal() && stage.level.timeGoal());
        EXPECT_GT(stage.level.initialCP(), 0);
        // The node's type is part of the frame's name: a challenge needs "map_lvl_challenge".
        expectFrames("maproom", "map_lvl_", {stage.node.type()});
        // A level may go without a story, but one that it names must exist.
        for (const std::string_view story : {stage.node.loadStorySlide(), stage.node.victoryStorySlide()})
            EXPECT_TRUE(story.empty() || gameInfo()["stories"].child("story", "id", story)) << story;
    }
}

TEST_F(References, EveryMapHasItsPictureItsRoadAndItsLandscape)
{
    loadGroup("maproom");
    for (const MapData& map : MapData::all()) {
        SCOPED_TRACE(map.id());
        expectFrames(map.atlas(), map.icon());
        for (const std::string_view levelId : map.levelOrder())
            EXPECT_EQ(map.node(levelId).type(), "standard") << levelId;

        const auto tiles = gameInfo()["backgrounds"].child("background", "id", map.background()).descendants("element");
        // An unknown background yields no elements, and the loop below would then check nothing
        // and pass.
        EXPECT_FALSE(tiles.empty());
        // Atlas and frame come from different places: background "forest" with asset "hills" loads
        // "forest_hills", and the element's text names the frame in it.
        for (const plXml& tile : tiles)
            expectPicture(fmt::format("{}_{}", map.background(), tile.text("asset")), tile.text());
    }
}

TEST_F(References, TriggersNameWhatExistsAndEveryTypeIsMet)
{
    std::set<std::string> used;
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name());
        for (const Trigger& trigger : stage.everyTrigger()) {
            used.insert(trigger.type);
            if (trigger.type == triggerType::tip) {
                EXPECT_TRUE(TipData::find(trigger.tipID)) << trigger.tipID;
            } else if (trigger.type == triggerType::tutorial) {
                const auto ids = pl::split(trigger.tutID, '_');
                // The size is tested first, so both parts exist when they are read. "3_2" means
                // step 2 of tutorial 3, and an id with a second underscore fails.
                EXPECT_TRUE(ids.size() == 2 && TutorialData::find(ids[0]).step(ids[1])) << trigger.tutID;
            }
        }
    }
    auto known = triggerType::spawning();
    known.insert(known.end(), {triggerType::hint, triggerType::tip, triggerType::tutorial});
    // Works both ways: a type in a level that is not known here fails, and so does a known type
    // that no level uses.
    EXPECT_THAT(used, UnorderedElementsAreArray(known));
}

TEST_F(References, TipsStoriesAndTutorialsHaveTheirPictures)
{
    EXPECT_TRUE(gameInfo()["stories"].child("story", "id", "intro001"));
    for (const plXml& content : gameInfo().descendants("content"))
        expectPicture(content.text("atlas"), content.text());
    for (const plXml& texture : dataFile(key::tutorials_xml).descendants("texture"))
        expectPicture(texture.text("atlas"), texture.text());
}

TEST_F(References, TutorialsHaveTheStepsThatTheGameNamesAndPushWhatExists)
{
    // By id, for a step that is named by its number would move when one is put before it.
    for (const auto& [tutorialId, stepId] : tutorialStep::all) {
        const auto steps = TutorialData::find(tutorialId).steps();
        // Exactly one, because a doubled id would leave it open which step the code gets.
        EXPECT_EQ(std::ranges::count(steps, stepId, &TutorialStepData::id), 1) << tutorialId << " " << stepId;
    }

    // Entered by hand, as no step pushes this one. If a step did, it would appear twice and the
    // comparison would fail.
    std::vector<std::string_view> pushed{tutorialStep::onboardPlay};
    std::vector<std::string_view> ids;
    for (const TutorialData& tutorial : tutorials()) {
        ids.push_back(tutorial.id());
        for (const TutorialStepData& step : tutorial.steps())
            std::ranges::copy_if(step.pushedTutorials(), std::back_inserter(pushed),
                                 std::not_fn(&std::string_view::empty));
    }
    // Every tutorial is pushed exactly once: one that nothing pushes would never start, and a
    // pushed id without a tutorial has no partner in the other list.
    EXPECT_THAT(pushed, UnorderedElementsAreArray(ids));
}

/// What no step should hold: an element that the engine does not read, which is a mistyped action at best.
std::vector<std::string> unreadElements(const plXml& tutorialsFile)
{
    std::vector<std::string> unread;
    for (const TutorialData& tutorial : viewsOf<TutorialData>(tutorialsFile.children("tutorial")))
        for (const TutorialStepData& step : tutorial.steps())
            for (const plXml& element : step.xml.children())
                if (!TutorialStepData::reads(element.name()))
                    unread.push_back(fmt::format("{} step {}: <{}>", tutorial.id(), step.name(), element.name()));
    return unread;
}

TEST_F(References, TutorialStepsHoldOnlyWhatTheEngineReads)
{
    EXPECT_THAT(unreadElements(dataFile(key::tutorials_xml)), testing::IsEmpty());

    // The first step holds only known elements and must stay unreported. The second has one letter
    // too many, the third differs from a known name only in its case.
    const plXml misspelt = *plXml::parse(R"(<tutorials><tutorial id="a">
        <step><pop/><disableNavigation>onTrigger</disableNavigation><unlockNext>onComplete</unlockNext></step>
        <step id="b"><arrow/><targetSquad>5</targetSquad><disableNavigations>onTrigger</disableNavigations></step>
        <step><pushTutorial>c</pushTutorial><completeTutorial>onComplete</completeTutorial><stopcreature/></step>
    </tutorial></tutorials>)");
    // Also fixes how a step is named in the report: by its id where it has one, else by its
    // position counted from 1.
    EXPECT_THAT(unreadElements(misspelt),
                testing::ElementsAre("a step b: <disableNavigations>", "a step 3: <stopcreature>"));
}

} // namespace
