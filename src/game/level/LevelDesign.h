#pragma once

#include "game/Messages.h"

class plXml;

/// The course of a level: a play head moves along the route as fast as the world scrolls, and fires each trigger
/// that it passes.
class LevelDesign : public plElement {
    PL_DECLARE_CLASS(LevelDesign, plElement);

public:
    /// The triggers of a design's root element, in document order. Mistakes are told as the file's.
    static std::vector<Trigger> parse(const plXml& design, std::string_view file = "a level design");

    void load(std::vector<Trigger> triggers);

private:
    void onCreate() override { listen(); }
    void onPreRelease() override;

    PL_METHOD(void, onLoadLevelDesign)(std::string_view designID);
    PL_METHOD(void, onStartPlay)();
    PL_METHOD(void, onPausePlay)() { state().pause(); }
    PL_METHOD(void, onResumePlay)() { state().resume(); }
    PL_METHOD(void, $slide_onUpdate)();

    /// In order of firing.
    std::vector<Trigger> triggers_;
    std::size_t fired_ = 0;
    double playHead_ = 0;
    bool loaded_ = false;
};
