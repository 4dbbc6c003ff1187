#pragma once
// --record FILE: the controls of a windowed session written as an input script
// (see InputScript.h), so that --input FILE plays the session again.
#include <cstdint>
#include <fstream>
#include <string>

namespace app {

class InputRecorder {
public:
    // Opens FILE and writes the header; false with *error when it cannot.
    bool open(const std::string& file, const std::string& scene, uint64_t seed, std::string* error);
    bool isOpen() const { return out_.is_open(); }
    // The frame about to run: changes noted now are seen by it.
    void setFrame(int64_t frame) { frame_ = frame; }
    void note(const std::string& control, const std::string& value);
    void close() { out_.close(); }

private:
    std::ofstream out_;
    int64_t frame_ = 0;
};

}  // namespace app
