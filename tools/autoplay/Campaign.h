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
    };

    Campaign(drive::Driver& driver, Options options, std::ostream& report);

    /// Plays until all is won or one level has been lost too often, and answers which. Throws when the game gets stuck.
    bool play();
    std::string summary() const;

private:
    struct Medals {
        bool kills;
        bool loot;
        bool time;
    };

    struct Stage {
        MapData map;
        LevelNodeData node;
        int defeats = 0;
        /// The one in which it was first won.
        int fortress = 0;

        std::string name() const;
        bool open() const;
        bool won() const;
        Medals medals() const;
    };

    Stage* nextStage();
    void collectMedals();
    void attempt(Stage& stage, const Loadout::Wishes& wishes, Tactics tactics);
    void finishBattle(Stage& stage, Tactics tactics);
    void reportBattle(const Stage& stage, bool won);

    Options options_;
    std::ostream& report_;
    Hand hand_;
    const Guide& guide_;
    /// In the order in which they open.
    std::vector<Stage> stages_;
    int battles_ = 0;
};

} // namespace autoplay
