// The scholars, who fire nothing and make everyone else better at it.
#include "game/player/Creature.h"
#include "game/player/Player.h"
#include "game/player/commands/SquadCommand.h"

namespace {

/// Grants a bonus from ten seconds after its unit is switched on until it is switched off.
class Research : public SquadCommand {
    PL_CLASS(Research, SquadCommand);

public:
    struct Variant {
        std::string_view name;
        /// Takes the bonus back when given the negated amount.
        void (*apply)(std::string_view category, double amount);
        std::string_view category;
        double amount;
        plName sound;
    };

    explicit Research(const Variant& variant) : SquadCommand({.switchMs = 10000}), variant_(variant) {}

private:
    void onRecharged() override { $activate("buffed"); }

    void onCommandEnded() override
    {
        $deactivate("buffed");
        release();
    }

    PL_METHOD(void, $buffed_onEnter)()
    {
        playSound(variant_.sound);
        variant_.apply(variant_.category, variant_.amount);
    }

    PL_METHOD(void, $buffed_onExit)() { variant_.apply(variant_.category, -variant_.amount); }

    const Variant& variant_;
};

/// The weapons' bonuses outlive the battle, unlike the player's and the fortress's, so they are taken back at its end.
class WeaponResearch : public Research {
    PL_CLASS(WeaponResearch, Research);

public:
    using Research::Research;

private:
    void onPreRelease() override { $deactivate("buffed"); }
};

/// Gives a command point every minute, after two to begin with.
class Research_cpGenerator : public SquadCommand {
    PL_CLASS(Research_cpGenerator, SquadCommand);

public:
    Research_cpGenerator() : SquadCommand({.switchMs = 120000, .reloadMs = 60000}) {}

private:
    static constexpr double CP_BUFF_AMOUNT = 1;

    void onRecharged() override { action().delayF(1, &Self::doBuff); }

    void doBuff()
    {
        log("buff the CP amounts genreated!", CP_BUFF_AMOUNT);
        shout(msg::GiveCommandPoints, CP_BUFF_AMOUNT);
        finishAction();
    }
};

template <double Player::*bonus>
void raises(std::string_view, double amount)
{
    Player::current()->*bonus += amount;
}

template <double EntityStats::*... weaknesses>
void lowers(std::string_view, double amount)
{
    Entity& fortress = Creature::current()->entity();
    ((fortress.*weaknesses -= amount), ...);
}

constexpr auto lowersAllWeaknesses =
    lowers<&Entity::physicalWeakness, &Entity::structuralWeakness, &Entity::rageWeakness, &Entity::pestulanceWeakness,
           &Entity::cinderWeakness, &Entity::deathWeakness>;

// clang-format off
constexpr Research::Variant studies[] = {
//   name                           effect                             category   amount sound
    {"Research_bountyBoost",        raises<&Player::bountyBonus>,      {},        0.04},
    {"Research_xpBoost",            raises<&Player::xpBonus>,          {},        0.4},
    {"Research_defensePhysical",    lowers<&Entity::physicalWeakness>, {},        0.08, "reserch_defence"},
    {"Research_defenseCinder",      lowers<&Entity::cinderWeakness>,   {},        0.08, "reserch_defence"},
    {"Research_defenseRage",        lowers<&Entity::rageWeakness>,     {},        0.08, "reserch_defence"},
    {"Research_defensePhysical_II", lowersAllWeaknesses,               {},        0.04, "reserch_defence"},
};

constexpr Research::Variant weaponStudies[] = {
    {"Research_damageSoldier",      CommandWeapon::addDamageBonus,     "soldier", 0.1,  "research_damage"},
    {"Research_damageMagic",        CommandWeapon::addDamageBonus,     "magic",   0.1,  "research_damage"},
    {"Research_rangeSoldier",       CommandWeapon::addRangeBonus,      "soldier", 0.1,  "research_range"},
    {"Research_rangeSiege",         CommandWeapon::addRangeBonus,      "siege",   0.1,  "research_range"},
    {"Research_reloadSoldier",      CommandWeapon::addRechargeBonus,   "soldier", 0.1,  "research_reload"},
    {"Research_reloadSiege",        CommandWeapon::addRechargeBonus,   "siege",   0.1,  "research_reload"},
    {"Research_reloadMagic",        CommandWeapon::addRechargeBonus,   "magic",   0.1,  "research_reload"},
};
// clang-format on

const plVariants<Research> studyClasses{studies};
const plVariants<WeaponResearch> weaponStudyClasses{weaponStudies};

} // namespace
