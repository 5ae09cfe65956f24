#pragma once

#include "core/profile/SaveKeys.h"

/// How far one player has come in one tutorial: a view of its record in the profile, which lives within a call.
class TutorialProgress {
public:
    enum StepState { LOCKED, UNLOCKED, TRIGGERED, COMPLETE };

    /// An empty record is filled in for a tutorial that has not begun.
    explicit TutorialProgress(plRecord record);

    /// The number of the step to show next.
    int step() const;
    void advance();
    /// Done is after the last step; the tutorial is complete once it has left its queue as well.
    bool done() const { return record_.text(saved::step.name) == doneMark; }
    void markDone() { record_.set(saved::step.name, doneMark); }
    /// Goes back to the first step and locks them all.
    void restart();

    /// A damaged store may answer with any number.
    int state(int step) const;
    void setState(int step, StepState state);

    bool pushed() const { return record_.isTrue(saved::pushed); }
    void markPushed() { record_.set(saved::pushed, true); }
    bool complete() const { return record_.isTrue(saved::complete); }
    void markComplete() { record_.set(saved::complete, true); }

private:
    static constexpr std::string_view doneMark = "complete";

    plRecord record_;
};
