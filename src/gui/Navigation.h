#pragma once

#include "core/ui/Widget.h"
#include "gui/Messages.h"

/// The bar in the bottom-right corner: back and forward buttons or readouts, and a strip of small option buttons. Its
/// owner calls one builder and shows it, `create<Navigation>().maproom().show()`, and then hears `ScreenButtonClicked`
/// with "prev" or "next".
class Navigation : public Widget {
    PL_DECLARE_CLASS(Navigation, Widget);

public:
    Navigation& profileSelect();
    Navigation& maproom();
    Navigation& outpost();
    Navigation& game();
    Navigation& victory() { return withButtons("Back_ReplayBattle", picture("HUDTop", "Forward_ContinueMaproom")); }
    Navigation& loss() { return withButtons("Back_Outpost", picture("HUDTop", "Forward_Restart")); }
    Navigation& retreat() { return withButtons("Back_Maproom", picture("HUDTop", "Forward_Outpost")); }

    /// The bar that made a readout or an option button.
    static Navigation& of(const plObject& part) { return *part.creator()->as<Navigation>(); }
    /// What readouts attach to. Its origin is the corner of the screen.
    lmGpuSceneNode& root() const { return *bar_.art; }
    /// What option buttons attach to.
    const Control& strip() const { return strip_; }

private:
    enum class Mode { plain, maproom, outpost };

    void onCreate() override;
    void onShow() override;
    void onHide() override;
    PL_METHOD(void, onLevelLocked)() { setLocked(true); }
    PL_METHOD(void, onLevelUnlocked)() { setLocked(false); }
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    Navigation& withButtons(std::string_view prevFrame, lmGpuSceneNode& nextArt);
    void placeStrip(double rightEnd);
    void slideIn(plName tweenName, const Control& piece, Point distance, double seconds);
    void doTheInput();

    void setLocked(bool locked);
    bool allowedByTutorial(plName pressed) const;
    /// Answers whether the press is used up.
    bool handleOutpostPress(plName pressed, const plInputEvent& event);
    void openConfirmation();
    void closeConfirmation();

    Mode mode_ = Mode::plain;
    int optionsCount_ = 2;
    bool locked_ = false;

    /// Stays in the corner, while the art of `bar_` slides within it.
    Control corner_;
    Control bar_;
    Control strip_;
    Size stripSize_;
    Control prev_;
    Control next_;
    lmGpuAnimatedSpriteNode* nextLooks_ = nullptr;

    /// The war room's question whether to go to battle with an empty socket.
    Control yes_;
    Control never_;
};
