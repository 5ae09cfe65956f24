#pragma once

#include <deque>

/// Opens the console on a device without a keyboard: four taps in a row, each with the right number of fingers. Five
/// fingers close it. It knows nothing of the console's key.
class ConsoleGesture {
public:
    void fingerDown();
    void fingerUp();

private:
    /// Those put down since the last was lifted.
    int fingers_ = 0;
    std::deque<int> recentTaps_;
    bool opened_ = false;
};
