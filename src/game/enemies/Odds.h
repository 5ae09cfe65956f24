#pragma once

#include <span>
#include <vector>

/// A number that is drawn anew each time it is needed. Without an upper end it is always the same.
struct Between {
    double from = 0;
    double below = from;

    double draw() const;
};

/// The three volleys among which one draw from 0 to 1 chooses. A volley is the delay of each of its shots.
struct Volleys {
    using DelaysMs = std::vector<double>;

    struct Choice {
        double bound;
        DelaysMs delaysMs;
    };

    Choice upTo;
    Choice from;
    DelaysMs otherwise;

    const DelaysMs& draw() const;
};

/// Decides whether the next shot is taken, by a table of chances that is indexed by the shots fired so far. Like the
/// launchers, it counts no shot in a replay (see plReplay), whose shot was counted by the first entry.
class ShotChances {
public:
    enum class AtEnd { startOver, keepLast, refuse };

    ShotChances(std::span<const double> table, AtEnd atEnd) : table_(table), atEnd_(atEnd) {}

    bool roll() const;
    void countShot();
    void reset() { shotsFired_ = 0; }

private:
    std::span<const double> table_;
    AtEnd atEnd_;
    std::size_t shotsFired_ = 0;
};
