/*
 * Writes control changes as the text that InputScript::parse reads. open writes the header,
 * setFrame gives the current frame before any note, and sceneLoaded starts a section.
 */
#include "app/Record.h"

#include <sstream>

#include "engine/input/Input.h"

namespace app {

bool InputRecorder::open(const std::string& file, const std::string& scene, uint64_t seed, std::string* error) {
    out_.open(file, std::ios::trunc);
    if (!out_) {
        if (error) *error = "cannot write the recording " + file;
        return false;
    }
    out_ << "# three-isles input 1 scene=" << scene << " seed=" << seed << '\n';
    return true;
}

void InputRecorder::note(const std::string& control, const std::string& value) {
    if (!out_.is_open()) return;
    // Frames count from the section's start: frame 130 in a section that began at 100 is written
    // as 30.
    out_ << frame_ - base_ << ' ' << control << ' ' << value << '\n';
    // Each line goes out at once: a session that crashes still leaves its script.
    out_.flush();
}

}  // namespace app

namespace app {

void InputRecorder::sceneLoaded(const std::string& scene, int64_t nextFrame,
                                const std::vector<std::pair<std::string, std::string>>& held) {
    if (!out_.is_open()) return;
    base_ = nextFrame;
    // Set before the held controls are noted, so that they come out as frame 0 of the new section.
    frame_ = nextFrame;
    out_ << "scene " << scene << '\n';
    for (auto& [control, value] : held) note(control, value);
}

}  // namespace app

namespace app {

}  // namespace app
