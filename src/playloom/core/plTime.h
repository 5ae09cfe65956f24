#pragma once

#include "playloom/core/plRoster.h"

class plObject;

/// The two clocks. Thirty times a second come the updates, then the late updates, then the return of released objects
/// to their pools; sixty times a second come the fixed updates. Times are in milliseconds unless they end in S.
class plTime {
public:
    struct Callback {
        plObject* object;
        void (*method)(plObject&);
    };

    static constexpr double tickMs = 1000.0 / 30;
    static constexpr double fixedTickMs = 1000.0 / 60;
    /// A countdown with no more than this left has run out. Fifteen ticks are 500 ms, but not in floating point.
    static constexpr double toleranceMs = 1e-4;

    static void start();
    static void reset();
    /// Ticks a second of the update clock, at most 60.
    static void setFps(int ticksPerSecond);

    /// The length of the last tick. A stall of more than half a second counts as one ordinary tick.
    static double deltaT() { return deltaT_; }
    static double deltaTS() { return deltaT_ * 0.001; }
    static double realDeltaT();
    static double fixedDeltaT();
    static double fixedDeltaTS() { return fixedDeltaT() * 0.001; }
    static double instantDeltaT();
    static double instantRealDeltaT() { return realDeltaT() + instantDeltaT(); }
    /// When the last tick of the update clock came. What is held from one such time to another has been passed over
    /// by exactly the ticks between them.
    static double lastTickMs();
    /// How much of the coming tick has passed already: the time since the last tick, or 0 while a tick runs. A
    /// countdown counts the coming tick whole, so one asked for between two ticks runs out that much sooner after it
    /// was asked for; a wait that must last its full length from that moment adds this.
    static double passedOfNextTickMs();

    static plTicket addUpdate(Callback callback);
    static plTicket addLateUpdate(Callback callback);
    static plTicket addFixedUpdate(Callback callback);
    static void removeUpdate(plTicket ticket);
    static void removeLateUpdate(plTicket ticket);
    static void removeFixedUpdate(plTicket ticket);
    /// A held callback keeps its place in the order of its clock, but is passed over until it is let go.
    static void holdUpdate(plTicket ticket, bool held);
    static void holdLateUpdate(plTicket ticket, bool held);
    static void holdFixedUpdate(plTicket ticket, bool held);

    static void update();
    static void lateUpdate();
    static void fixedUpdate();

private:
    static void tick();
    static void fixedTick();

    static inline double deltaT_ = 0;
    static inline bool ticking_ = false;
};
