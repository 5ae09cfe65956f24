#pragma once

#include "autoplay/Fight.h"
#include "autoplay/Loadout.h"
#include "core/data/MapData.h"

#include <iosfwd>

namespace autoplay {

/// Plays the campaign from a new profile, and writes a line for each battle.
class Campaign {
public:
    struct Options {
        Dexterity dexterity;
        std::uint64_t seed = 1;
        bool startingGear = false;
        /// A level, such as "0,9", in which the player never taps.
        std::string idleIn;
        /// Once all is won, how often a level is played again for each medal that it still holds back.
        int replays = 0;
        /// Adds to each line the purse, the fortress and the squads.
        bool showGear = false;
        /// The kind of squad that the player buys and fields wherever it can.
        std::optional<Taste> favour;
        /// Shops as someone new to the game.
        bool newcomer = false;
        /// Plays each battle of the first pass once more in a copy of the game, with each squad in turn replaced by
        /// the cheapest of its kind, and tells at the end what each squad was worth.
        bool ledger = false;
        /// Something more to say at the end of each battle's line.
        std::function<std::string()> aside;
    };

    Campaign(drive::Driver& driver, Options options, std::ostream& report);

    /// Plays until all is won or one level has been lost too often, and answers which. Throws when the game gets stuck.
    bool play();
    std::string summary() const;
    /// For every squad, where it was fielded, how it did there and how the cheapest of its kind did in its place.
    std::string ledger() const;

private:
    struct Medals {
        bool kills;
        bool loot;
        bool time;
    };

    /// How one battle went.
    struct Outcome {
        bool won = false;
        int health = 0;
        int medals = 0;
        int loot = 0;
        bool stalled = false;
    };

    /// A squad in one battle, and the squad that stood in for it in the copy.
    struct Entry {
        std::string level;
        int squad;
        int units;
        Outcome outcome;
        int standIn = noSquad;
        std::optional<Outcome> standInOutcome;
    };

    struct Stage {
        MapData map;
        LevelNodeData node;
        int defeats = 0;
        /// The one in which it was first won.
        int fortress = 0;

        std::string name() const;
        LevelData level() const;
        bool open() const;
        bool won() const;
        Medals medals() const;
    };

    Stage* nextStage();
    void collectMedals();
    void attempt(Stage& stage, const Loadout::Wishes& wishes, Tactics tactics);
    void finishBattle(Stage& stage, Tactics tactics);
    void reportBattle(const Stage& stage, bool won);
    Loadout::Wishes wishes() const;
    /// The squads of the loadout with the stand-in that each gets, where there is one.
    std::vector<std::pair<int, Loadout::Berth>> standIns(const Loadout& loadout) const;
    std::optional<Outcome> playInACopy(const Stage& stage, Loadout loadout, int socket, Loadout::Berth standIn,
                                       Tactics tactics);
    /// Plays the battle that the war room has just set out on, and answers whether it was won.
    bool fightAndTell(Tactics tactics);
    static Outcome outcomeOf(const Stage& stage, bool won);
    /// The battles in which the squad was fielded, in the order in which they were played.
    std::vector<const Entry*> entriesOf(int squad) const;
    static bool isTrap(const std::vector<const Entry*>& entries);
    /// The ledger's line for a squad, and one for each of its battles.
    static std::string describeSquad(const SquadData& squad, const std::vector<const Entry*>& entries, bool trap);
    static std::string describeBattle(const Entry& entry);
    static std::string describeOutcome(const Outcome& outcome);

    Options options_;
    std::ostream& report_;
    drive::Driver& driver_;
    Hand hand_;
    const Guide& guide_;
    /// In the order in which they open.
    std::vector<Stage> stages_;
    int battles_ = 0;
    /// By squad id, the battles in which it took part.
    std::map<int, int> fielded_;
    std::vector<Entry> ledger_;
    /// Of the last battle.
    Outcome outcome_;
    bool firstPass_ = true;
};

} // namespace autoplay
