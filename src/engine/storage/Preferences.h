#pragma once
// The player's settings: music and effects volume, full screen, on-screen
// controls. Kept in the data folder beside the save, in `preferences.cfg`
// (`key = value` lines), not in the save record; read at start, written when
// the player changes one. A missing or bad file gives the defaults, a bad line
// is skipped: settings never stop the game.
#include <optional>
#include <string>

#include "engine/input/Input.h"

namespace engine {

class Storage;

struct Preferences {
    static constexpr const char* kFile = "preferences.cfg";
    static constexpr int kSteps = 10;  // volumes are 0..10 tenths
    int music = kSteps, effects = kSteps;
    std::optional<bool> fullscreen;  // none: as the scene asks
    Input::TouchControls controls = Input::TouchControls::Auto;

    static Preferences parse(const std::string& text);
    std::string text() const;
    static Preferences read(const Storage& s);
    // False with *error when the file cannot be written.
    bool write(const Storage& s, std::string* error) const;

    static const char* name(Input::TouchControls c);
};

}  // namespace engine
