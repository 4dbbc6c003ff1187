#pragma once
// The window's frame time: the time measured between frames, clamped so that a
// stall (a breakpoint, a slow disk) is one long frame at most, and stopped
// while the game is paused so that time does not jump on return.
#include <algorithm>

namespace engine {

class FrameClock {
public:
    explicit FrameClock(double maxFrame = 0.1) : maxFrame_(maxFrame) {}

    // The time of the frame that starts at `now` (seconds on any steady clock).
    // The first frame, and the first after a pause, take `nominal`.
    double tick(double now, double nominal) {
        double dt = started_ ? std::clamp(now - last_, 0.0, maxFrame_) : nominal;
        started_ = true;
        last_ = now;
        return dt;
    }
    // The game stops; the next tick starts afresh.
    void pause() { started_ = false; }

private:
    double maxFrame_;
    double last_ = 0;
    bool started_ = false;
};

}  // namespace engine
