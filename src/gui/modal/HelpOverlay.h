#pragma once

#include "core/ui/Widget.h"
#include "playloom/core/plVariant.h"

/// Explains a screen with a picture in each of its corners. It pauses the battle and switches every control off until
/// the next tap anywhere, on which it releases itself.
class HelpOverlay : public Widget {
    PL_DECLARE_CLASS(HelpOverlay, Widget);

public:
    struct Variant {
        std::string_view name;
        std::string_view atlas;
        /// Whether it keeps the pause menu from opening when the game loses the focus.
        bool setsPopPause = false;
    };

    explicit HelpOverlay(const Variant& variant) : variant_(variant) {}

private:
    void onCreate() override;
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    void buildPictures();
    void delayAddListeners() { bind(scene().stage(), "infot"); }

    const Variant& variant_;
};

extern const plVariant<HelpOverlay> GameHelpOverlay;
extern const plVariant<HelpOverlay> WarroomHelpOverlay;
extern const plVariant<HelpOverlay> WarroomCastleHelpOverlay;
