/*
 * Looks up the steps of a tutorial in its XML, numbering them afresh by their place on every call.
 */
#include "core/tutorial/TutorialData.h"

#include <algorithm>

bool TutorialStepData::reads(std::string_view element)
{
    return std::ranges::find(parts, element) != parts.end() ||
           std::ranges::find(tutorialActions, element, &std::pair<TutorialAction, std::string_view>::second) !=
               tutorialActions.end();
}

std::vector<TutorialStepData> TutorialData::steps() const
{
    auto all = viewsOf<TutorialStepData>(xml.children("step"));
    int number = 0;
    for (TutorialStepData& step : all)
        step.number = ++number;
    return all;
}

TutorialStepData TutorialData::step(int number) const
{
    const auto all = steps();
    const auto found = std::ranges::find(all, number, &TutorialStepData::number);
    // A number out of range gives an empty step, whose number is 0.
    return found != all.end() ? *found : TutorialStepData();
}

TutorialStepData TutorialData::step(std::string_view name) const
{
    const auto all = steps();
    if (std::ranges::count(all, name, &TutorialStepData::id) == 1)
        return *std::ranges::find(all, name, &TutorialStepData::id);
    // An id that is absent or shared lands here: "2" means the second step unless exactly one step
    // has "2" as its id.
    return step(pl::toWhole(pl::toNumber(name)));
}
