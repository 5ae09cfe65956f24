#pragma once

#include "core/profile/Messages.h"
#include "core/ui/Card.h"

/// The card that announces one newly available squad or fortress. It shouts `ShowNextUnlockPop` when it has closed.
class UnlockPop : public Card {
    PL_DECLARE_CLASS(UnlockPop, Card);

public:
    /// The atlas that has to be loaded for the item's icon.
    static std::string_view atlasOf(const UnlockedItem& item);

    /// Fills the card and opens it.
    void setup(const UnlockedItem& item);
    void hidePop() { putAway(); }

private:
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;
    void onClosed() override;

    void buildIcon(const UnlockedItem& item);
    void buildTexts(std::string_view noun, std::string_view title, std::string_view description);
};
