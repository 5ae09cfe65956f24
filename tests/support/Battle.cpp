/*
 * Runs the game's own battle on a headless host, with the messages that would otherwise come from
 * its screens. The constructor starts the app and loads the shared data and art; the first start
 * then writes small squad, castle and level files to fit the setup, makes a profile from them and
 * begins play. Triggers take another way: a listening element hands them to the level design while
 * the level is set up. Spawning, toggling and recording work on the battle that is running, so
 * start has to come first for whatever needs a level, squad or fortress.
 */
#include "support/Battle.h"

#include "assets/BuiltIn.h"
#include "core/profile/Profile.h"
#include "core/profile/ProfileManager.h"
#include "core/sound/SoundLibrary.h"
#include "game/level/LevelDesign.h"
#include "game/utils/Assets.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "platform/Files.h"
#include "playloom/pl.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// Clear of the ids that a new profile is given.
constexpr int firstSquadID = 100;

/// Hands the level its triggers at the moment at which it would load a design.
class Designer : public plElement {
    PL_CLASS(Designer, plElement);

public:
    std::vector<Trigger> triggers;

private:
    // Without listening, the element would not hear the SetupPlay message that it waits for.
    void onCreate() override { listen(); }

    PL_METHOD(void, onSetupPlay)()
    {
        for (plObject* design : plFactory::lookupType(LevelDesign::Class))
            design->as<LevelDesign>()->load(triggers);
        // It serves one set-up only. A restart creates another with its own triggers, and the old
        // ones must not be loaded again.
        release();
    }
};

plXml parse(std::string_view text)
{
    return *plXml::parse(text);
}

void provide(plGlobal<plXml>& key, std::string_view text)
{
    pl::create<plElement>().globals().set(key, parse(text));
}

} // namespace

// Both health values equal fullHealth because damageTaken subtracts the current health from that
// constant. The circle's centre is moved by its own radius, so it spans -80 to 0 in y and touches
// the element's origin.
void Dummy::onCreate()
{
    entity().maxHealth = fullHealth;
    entity().setHealth(fullHealth);
    entity().armorRating = Entity::NONE;
    enemy();
    collider().circle(40);
    collider().circleY = -40;
}

// The real squads are only kept for looking up in provideData and are not published, unlike the
// enemies and the game info. The clock is advanced by 0, so no simulated time has passed when a
// test begins.
Battle::Battle() : realSquads_(parse(*platform::readFile("squads.xml")))
{
    app_.start();
    host.advance(0);
    pl::create<Scene>();
    pl::create<plElement>().globals().set(key::savePath, "battle");
    provide(key::enemies_xml, *platform::readFile("enemies.xml"));
    provide(key::gameinfo_xml, *platform::readFile("gameInfo.xml"));
    pl::create<ProfileManager>();
    pl::create<SoundLibrary>();
    pl::shout(msg::SoundsLoaded);
    lmGpuTextureLibrary::loadLibrary(parse(*builtInFile("texturePipeline.xml")), parse(*builtInFile("textures.xml")),
                                     "android");
    lmGpuTextureLibrary::loadTextureGroup("play");
    host.advance(0);
}

void Battle::provideData(const Setup& setup)
{
    std::string squads;
    int id = firstSquadID;
    for (const auto& [link, units] : setup.squads) {
        // Stays empty for a link that no real squad has, which makes the squad a soldier. Should
        // several match, the last one counts.
        plXml real;
        for (const plXml& squad : realSquads_.children("squad"))
            if (squad["command"].text("link") == link)
                real = squad;
        std::string unitCosts;
        // Unit 0 gets no cost entry, so a squad of 3 units lists the indices 1 and 2, the same
        // that start purchases.
        for (int unit = 1; unit < units; ++unit)
            unitCosts += fmt::format(R"(<unit index="{}" type="gold">0</unit>)", unit);
        // Ids run on from firstSquadID in the order of the setup: the squad for socket 2 is 102.
        // Start works out the same ids again, so both have to change together.
        squads += fmt::format(R"(<squad id="{}" category="{}" passive="{}"><atlas>squads_longbow</atlas>
            <unit_costs>{}</unit_costs><unit_cp>1</unit_cp><upkeep>{}</upkeep><range near="1300" far="200"/>
            <command index="1" link="{}"><unit_icon>icon</unit_icon></command></squad>)",
                              id++, real ? real.text("category") : "soldier", real.isTrue("passive"), unitCosts,
                              setup.squadShare, link);
    }
    provide(key::squads_xml, "<squads>" + squads + "</squads>");
    provide(key::castles_xml, fmt::format(R"(<castles><castle id="0"><texture_atlas>castle_timberwatch</texture_atlas>
        <texture>castle</texture><health>{}</health><unlock condition="badges">0</unlock>{}</castle></castles>)",
                                          setup.fortressHealth, setup.fortress));
    // The ids of map and level must match those that start selects in the profile, "0" and "2".
    provide(key::levels_xml, fmt::format(R"(<levels><map id="0"><level id="2"><initial_cp>{}</initial_cp></level>
        </map></levels>)",
                                         setup.commandPoints));
}

void Battle::start(const Setup& setup)
{
    // A profile that exists marks a restart, which skips the data and purchases. On the first call
    // the data must be in place before the profile is selected and buys from it.
    if (!Profile::current()) {
        provideData(setup);
        pl::shout(msg::SelectProfile, 1);
        Profile& profile = *Profile::current();
        profile.selectLevel("0", "2");
        profile.clearSockets();
        for (int socket = 0; const SquadSetup& squad : setup.squads) {
            profile.purchaseSquad(firstSquadID + socket, true);
            for (int unit = 1; unit < squad.units; ++unit)
                profile.purchaseSquadUnit(firstSquadID + socket, true);
            profile.socketSquad(socket, firstSquadID + socket);
            ++socket;
        }
    }
    // Has to exist before the messages below set the level up, or its triggers would come too
    // late.
    pl::create<Designer>().triggers = LevelDesign::parse(parse("<level>" + setup.triggers + "</level>"));
    pl::shout(msg::GetPlayer);
    pl::shout(msg::GetLevel, {}, {});
    pl::shout(msg::GetGame);
    // Play starts once the fortress is there, for which the simulated clock may run up to a
    // second.
    runUntil([] { return Creature::current() != nullptr; }, 1000);
    pl::shout(msg::StartPlay);
}

void Battle::cleanUp()
{
    pl::shout(msg::CleanUpLevel);
    pl::shout(msg::CleanUpGame);
}

// The host's clock runs on while the game is paused, so this shows what wrongly keeps moving.
void Battle::pauseFor(double milliseconds)
{
    pl::shout(msg::PauseGame);
    run(milliseconds);
    pl::shout(msg::ResumeGame);
}

// The art is loaded before the element is created, since no level has announced this class
// beforehand.
LevelElement& Battle::spawn(plType<LevelElement> type, double x)
{
    loadAssets(*type);
    host.advance(0);
    return level().spawnLevelElement(type, x);
}

LevelElement& Battle::spawn(std::string_view enemyClass, double x)
{
    const auto type = plType<LevelElement>::checked(plClass::find("game.enemies." + std::string(enemyClass)));
    if (!type)
        throw std::invalid_argument("there is no enemy class " + std::string(enemyClass));
    return spawn(type, x);
}

// Counts down over the squads in the order of the lookup, so socket 1 is the second one found. A
// negative socket never reaches 0 and throws as well.
Squad& Battle::squad(int socket)
{
    for (plObject* squad : plFactory::lookupType(Squad::Class))
        if (socket-- == 0)
            return *squad->as<Squad>();
    throw std::out_of_range("there is no such squad");
}

// The toggle message carries only a slot, so the squad has to be selected first for the slot to
// mean one of its units.
Unit& Battle::toggle(int slot, int socket)
{
    pl::shout(msg::SelectSquad, squad(socket));
    pl::shout(msg::ToggleUnit, slot);
    return *squad(socket).units().at(slot);
}

Unit& Battle::arm(int slot, int socket)
{
    // Simulated milliseconds, 200 s in all.
    constexpr double longestArmingMs = 200'000;
    Unit& unit = toggle(slot, socket);
    runUntil([&] { return unit.canSelect(); }, longestArmingMs);
    return unit;
}

std::vector<LevelElement*> Battle::tagged(plName tag)
{
    std::vector<LevelElement*> elements;
    for (plElement* element : plTagT::getObjects(tag))
        elements.push_back(element->as<LevelElement>());
    return elements;
}

void Battle::record()
{
    pl::readLog([this](std::size_t, std::string_view line) { logged.emplace_back(line); });
    plDispatcher::observe([this](const plShoutEvent& event) {
        // The arguments are appended in place to the entry just added, each after a space, which
        // timesShouted relies on to split off the name.
        std::string& line = shouted.emplace_back(event.name);
        for (const std::string& argument : event.args)
            line += " " + argument;
    });
    // The subscription is kept in a member so that it outlives this call.
    soundRecorder_ =
        host.audio().started.connect([this](const platform::Sound& sound) { sounds.emplace_back(sound.name()); });
}

int Battle::timesShouted(std::string_view message) const
{
    // Compares the whole first word: "GiveXP 1" counts for "GiveXP" but not for "Give". A line
    // without arguments has no space, and substr then takes all of it.
    const auto names = [message](std::string_view line) { return line.substr(0, line.find(' ')) == message; };
    return static_cast<int>(std::ranges::count_if(shouted, names));
}
