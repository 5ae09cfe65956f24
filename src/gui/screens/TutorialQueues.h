#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The tutorial queues that a screen hosts, in the order in which they get their turn.
class TutorialQueues {
public:
    explicit TutorialQueues(std::vector<std::string> names) : names_(std::move(names)) {}

    /// The current level's own queue and then the common one: "play_0_1" and "play" for "play".
    static TutorialQueues ofCurrentLevel(std::string_view common);

    /// Requests their pictures. It must come before the screen asks for its report.
    void load() const;
    /// Shows the next step that is due.
    void advance() const { trigger(false); }
    /// The same, after setting every unfinished tutorial back to its first step.
    void restart() const { trigger(true); }

    bool contains(std::string_view queue) const;

private:
    void trigger(bool restart) const;

    std::vector<std::string> names_;
};
