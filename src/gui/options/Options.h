#pragma once

#include "core/ui/Widget.h"
#include "playloom/core/plVariant.h"

class SoundLibrary;

/// A small button in the option strip of the navigation bar that made it.
class NavigationOption : public Widget {
    PL_DECLARE_CLASS(NavigationOption, Widget);

public:
    struct Place {
        /// From the left, counting from 0.
        int slot = 0;
        double y = 0;
    };

protected:
    void buildButton(plName name, lmGpuSceneNode& art, Place place);
    virtual void act() = 0;
    virtual bool obeysTutorial() const { return true; }

private:
    void interaction(const plInputBinding& binding, const plInputEvent& event) final;
};

/// Switches one of the two sound settings, also during a tutorial. It reads the setting each time the bar is shown.
class MuteOption : public NavigationOption {
    PL_DECLARE_CLASS(MuteOption, NavigationOption);

public:
    struct Variant {
        std::string_view name;
        plName binding;
        std::string_view onFrame;
        std::string_view offFrame;
        Place place;
        bool (SoundLibrary::*muted)() const;
        void (SoundLibrary::*setMuted)(bool);
    };

    explicit MuteOption(const Variant& variant) : variant_(variant) {}

private:
    void onCreate() override;
    void onShow() override { checkState(); }
    void act() override;
    bool obeysTutorial() const override { return false; }

    bool muted() const;
    void checkState();

    const Variant& variant_;
    lmGpuAnimatedSpriteNode* icon_ = nullptr;
};

extern const plVariant<MuteOption> musicOption;
extern const plVariant<MuteOption> soundOption;

/// Opens the battle's help.
class gameInfoOption : public NavigationOption {
    PL_DECLARE_CLASS(gameInfoOption, NavigationOption);

private:
    void onCreate() override;
    void act() override;
};

/// Opens the help for whichever half of the war room is in front.
class warroomInfoOption : public gameInfoOption {
    PL_DECLARE_CLASS(warroomInfoOption, gameInfoOption);

private:
    void act() override;
};

/// Asks for the pause menu.
class pauseOption : public NavigationOption {
    PL_DECLARE_CLASS(pauseOption, NavigationOption);

private:
    void onCreate() override;
    void act() override;
};
