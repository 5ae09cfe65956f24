#pragma once

#include "game/level/Level.h"
#include "game/level/LevelEnemy.h"
#include "game/player/Creature.h"
#include "game/player/Player.h"
#include "game/player/Squad.h"
#include "game/player/Unit.h"
#include "platform/HeadlessHost.h"
#include "playloom/plApp.h"

#include <string>
#include <vector>

/// An enemy that stands where it is put and does nothing: a circle of radius 40 with 1000 health and no armour.
class Dummy : public LevelEnemy {
    PL_CLASS(Dummy, LevelEnemy);

public:
    static constexpr double fullHealth = 1000;

    double damageTaken() { return fullHealth - entity().health(); }

private:
    void onCreate() override;
};

/// A battle without screens or HUD, on the real art, sounds and enemies.xml and a simulated clock.
class Battle {
public:
    struct SquadSetup {
        /// The category and whether it is passive are those of the real squad with this link, if there is one.
        std::string link;
        int units = 1;
    };

    struct Setup {
        /// By socket. Each unit costs one command point.
        std::vector<SquadSetup> squads;
        /// The triggers of the level, as XML.
        std::string triggers;
        int commandPoints = 20;
        int fortressHealth = 10'000;
        /// Further children of the fortress's entry, as XML.
        std::string fortress;
        std::string squadShare = "0";
    };

    Battle();

    /// Sets a battle up and starts it, with the fortress walking. A second call is a restart: it takes the new
    /// triggers, but the squads, data and profile stay those of the first call.
    void start(const Setup& setup);
    void start() { start(Setup()); }
    /// Releases the level and the game, as the battle screen does.
    void cleanUp();

    void tick(int count = 1) { host.advance(count * plTime::tickMs); }
    void run(double milliseconds) { host.advance(milliseconds); }
    /// Answers whether `done` came to hold in time.
    bool runUntil(const std::function<bool()>& done, double timeoutMs) { return host.advanceUntil(done, timeoutMs); }
    void pauseFor(double milliseconds);
    /// Holds the fortress, so that nothing scrolls.
    static void halt() { plObject::shout(msg::StopRequest); }

    /// Loads the class's art and spawns it as a trigger would.
    LevelElement& spawn(plType<LevelElement> type, double x);
    /// By the name of a class in the folder of the enemies.
    LevelElement& spawn(std::string_view enemyClass, double x);
    Dummy& dummy(double x) { return static_cast<Dummy&>(spawn(Dummy::Class, x)); }

    static Squad& squad(int socket = 0);
    /// Selects the squad and taps the unit's slot.
    static Unit& toggle(int slot = 0, int socket = 0);
    /// Switches the unit on and runs until it is ready and, if it can be, selected.
    Unit& arm(int slot = 0, int socket = 0);
    static void tap(double x, double y) { plObject::shout(msg::PlayerInteractionTap, x, y); }

    static Creature& fortress() { return *Creature::current(); }
    static double fortressDamage() { return fortress().entity().maxHealth - fortress().entity().health(); }
    static Player& player() { return *Player::current(); }
    static Level& level() { return *plGlobalsT::get(key::currentLevel)->as<Level>(); }
    static std::vector<LevelElement*> tagged(plName tag);

    /// Records from now on. It is not done unasked, so that it does not weigh on a benchmark.
    void record();
    int timesShouted(std::string_view message) const;

    platform::HeadlessHost host;
    /// Each message with its plain arguments, as in "GiveXP 1".
    std::vector<std::string> shouted;
    std::vector<std::string> sounds;
    std::vector<std::string> logged;

private:
    void provideData(const Setup& setup);

    platform::Subscription soundRecorder_;
    plApp app_;
    plXml realSquads_;
};
