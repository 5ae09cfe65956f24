/*
 * Reads and writes a tutorial's progress straight in its profile record, filling in an empty
 * record first.
 */
#include "core/tutorial/TutorialProgress.h"

#include "playloom/utils/Numbers.h"
#include "playloom/utils/Text.h"

TutorialProgress::TutorialProgress(plRecord record) : record_(record)
{
    if (!record_.empty())
        return;
    restart();
    record_.set(saved::pushed, false);
    record_.set(saved::complete, false);
}

int TutorialProgress::step() const
{
    // The first step is stored as a number, the later ones as texts.
    const auto text = record_.text(saved::step.name);
    // A text "3" gives 3, a stored number is taken as it is, and a record with neither counts as
    // being at step 1.
    return text ? pl::toWhole(pl::toNumber(*text)) : record_.get(saved::step).value_or(1);
}

void TutorialProgress::advance()
{
    record_.set(saved::step.name, pl::toText(step() + 1.0));
}

void TutorialProgress::restart()
{
    record_.set(saved::step, 1);
    record_[saved::steps].clear();
}

int TutorialProgress::state(int step) const
{
    // A step without an entry is locked, which is why `restart` can lock them all by clearing the
    // list.
    return record_[saved::steps].whole(pl::toText(step)).value_or(LOCKED);
}

void TutorialProgress::setState(int step, StepState state)
{
    record_[saved::steps].set(pl::toText(step), std::int64_t{state});
}
