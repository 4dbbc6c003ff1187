#pragma once
// Whether the window is full screen. The game asks through its display request
// (800 x 400 full screen, in every scene); the player's own choice (--windowed,
// --fullscreen, or F11 / Alt+Enter during play) wins over it and over every
// later request.
#include <optional>

#include "engine/core/Engine.h"

namespace engine {

class DisplayChoice {
public:
    explicit DisplayChoice(std::optional<bool> playerFullscreen = std::nullopt) : player_(playerFullscreen) {}

    // After a frame: the mode to switch to, if the answer changed.
    std::optional<bool> update(const DisplayRequest& r) {
        if (r.count != seen_) {
            seen_ = r.count;
            requested_ = r.fullscreen;
        }
        return settle();
    }
    // F11 or Alt+Enter: the opposite of what is shown, from now on.
    std::optional<bool> toggle() {
        player_ = !fullscreen();
        return settle();
    }
    // The settings screen's choice: as the game asks (none), or one mode.
    std::optional<bool> choose(std::optional<bool> mode) {
        player_ = mode;
        return settle();
    }
    bool fullscreen() const { return player_.value_or(requested_); }

private:
    std::optional<bool> settle() {
        bool want = fullscreen();
        if (want == shown_) return std::nullopt;
        shown_ = want;
        return want;
    }
    std::optional<bool> player_;
    bool requested_ = false;  // no request yet: a window
    bool shown_ = false;
    int seen_ = 0;
};

}  // namespace engine
