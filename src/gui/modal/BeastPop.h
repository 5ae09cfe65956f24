#pragma once

#include "gui/info/EnemySheet.h"
#include "gui/modal/NewsCard.h"

/// The card that introduces an enemy met for the first time.
class BeastPop : public NewsCard {
    PL_DECLARE_CLASS(BeastPop, NewsCard);

private:
    void onCreate() override;
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;
    void fill(std::string_view enemyClass) override { sheet_->describe(enemyClass); }

    EnemySheet* sheet_ = nullptr;
};
