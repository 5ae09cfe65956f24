#pragma once

#include "game/level/Buff.h"

/// A shaman's blessing, which shows as an aura that fits its host and follows it.
class EnemyBuff : public Buff, public IRecyclable {
    PL_DECLARE_CLASS(EnemyBuff, Buff);

public:
    /// Only the first call counts.
    void setup(double amount) final;

protected:
    explicit EnemyBuff(std::string_view auraAtlas) : auraAtlas_(auraAtlas) {}

    virtual void apply(double amount) = 0;
    /// Shows the aura, and ends the buff after that time.
    void lastFor(double milliseconds);

    /// What `onEndBuff` has to take back.
    double buffAmount = 0;

private:
    void onCreate() override;
    void onRecycle() override;
    PL_METHOD(void, onPreUpdatePosition)();

    std::string_view auraAtlas_;
    bool isSetUp_ = false;
};

/// Raises the armour by whole classes, unless it is of the highest already.
class EnemyPhysicalDefenseBuff final : public EnemyBuff {
    PL_DECLARE_CLASS(EnemyPhysicalDefenseBuff, EnemyBuff);

public:
    static constexpr plName buffID = "physicalDefenseBuff";
    static constexpr std::string_view atlas = "buffPhysicalDef";

    EnemyPhysicalDefenseBuff() : EnemyBuff(atlas) {}

private:
    void apply(double amount) override;
    void onEndBuff() override { host().entity().armorRating -= static_cast<int>(buffAmount); }
};

/// Adds a fraction to the damage of every shot and blow that the host makes meanwhile.
class EnemyCinderBuff final : public EnemyBuff {
    PL_DECLARE_CLASS(EnemyCinderBuff, EnemyBuff);

public:
    static constexpr plName buffID = "cinderBuff";
    static constexpr std::string_view atlas = "buffCinder";

    EnemyCinderBuff() : EnemyBuff(atlas) {}

private:
    void addDamageBonus(double amount);

    void apply(double amount) override;
    void onEndBuff() override { addDamageBonus(-buffAmount); }
};

/// All show: it changes nothing on its host.
class EnemyRageBuff final : public EnemyBuff {
    PL_DECLARE_CLASS(EnemyRageBuff, EnemyBuff);

public:
    static constexpr plName buffID = "rageBuff";
    static constexpr std::string_view atlas = "buffRage";

    EnemyRageBuff() : EnemyBuff(atlas) {}

private:
    void apply(double amount) override;
};
