#include "app/Record.h"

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
    out_ << frame_ << ' ' << control << ' ' << value << '\n';
    // Each line goes out at once: a session that crashes still leaves its script.
    out_.flush();
}

}  // namespace app
