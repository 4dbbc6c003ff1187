#pragma once
// --record FILE: the controls of a windowed session written as an input script
// (see InputScript.h), so that --input FILE plays the session again.
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Input;
}

namespace app {

class InputRecorder {
public:
    // Opens FILE and writes the header; false with *error when it cannot.
    bool open(const std::string& file, const std::string& scene, uint64_t seed, std::string* error);
    bool isOpen() const { return out_.is_open(); }
    // The frame about to run: changes noted now are seen by it.
    void setFrame(int64_t frame) { frame_ = frame; }
    void note(const std::string& control, const std::string& value);
    // A scene has loaded after the frame just run: a new section begins at the
    // next frame, and controls still held are noted again (a section starts at rest).
    void sceneLoaded(const std::string& scene, int64_t nextFrame, const std::vector<std::pair<std::string, std::string>>& held);
    void close() { out_.close(); }

private:
    std::ofstream out_;
    int64_t frame_ = 0;
    int64_t base_ = 0;  // the first frame of the current section
};

}  // namespace app
