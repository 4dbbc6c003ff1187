#pragma once
// Debug log lines. The game's lines ("ee", "the ad is closed") are written
// exactly as given, and only to the sink the run asked for (--log FILE, or
// standard output); the engine's own warnings and errors go to standard error
// with a prefix. What is kept in memory is bounded: a long run standing on a
// map spot logs fifty lines a second.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <set>
#include <string>

namespace engine {

class Log {
public:
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // A game line.
    void line(const std::string& text);
    void warning(const std::string& text);
    void warnOnce(const std::string& text);
    void error(const std::string& text);

    // Where the game's lines go: "-" for standard output, else a file
    // (truncated). False if the file cannot be written.
    bool openSink(const std::string& where);

    // The most recent lines and warnings, for tests.
    static constexpr size_t kKept = 1000;
    std::deque<std::string> lines;
    std::deque<std::string> warnings;
    int64_t lineCount = 0;  // every game line of the run
    bool echo = true;       // print warnings and errors to standard error

private:
    static void keep(std::deque<std::string>& d, const std::string& s);
    std::FILE* sink_ = nullptr;
    bool ownSink_ = false;
    std::set<std::string> warned_;
};

}  // namespace engine
