/*
 * Sends game lines to an optional stdio sink, and warnings and errors to standard error while echo
 * is on. Both also go through keep(), which holds only the latest texts in memory.
 */
#include "engine/core/Log.h"

namespace engine {

Log::Log() = default;

Log::~Log() {
    if (sink_) std::fflush(sink_);
    // Standard output is flushed but not closed, as ownSink_ is set only for a file opened here.
    if (ownSink_) std::fclose(sink_);
}

bool Log::openSink(const std::string& where) {
    if (ownSink_) std::fclose(sink_);
    sink_ = nullptr;
    ownSink_ = false;
    if (where == "-") {
        sink_ = stdout;
        return true;
    }
    sink_ = std::fopen(where.c_str(), "w");
    ownSink_ = sink_ != nullptr;
    return sink_ != nullptr;
}

void Log::keep(std::deque<std::string>& d, const std::string& s) {
    if (d.size() >= kKept) d.pop_front();
    d.push_back(s);
}

void Log::line(const std::string& text) {
    keep(lines, text);
    ++lineCount;
    if (sink_) {
        std::fwrite(text.data(), 1, text.size(), sink_);
        std::fputc('\n', sink_);
    }
}

void Log::warning(const std::string& text) {
    keep(warnings, text);
    if (echo) std::fprintf(stderr, "three-isles: warning: %s\n", text.c_str());
}

void Log::warnOnce(const std::string& text) {
    // insert() reports whether the text is new, so only exact repeats are silenced.
    if (warned_.insert(text).second) warning(text);
}

void Log::error(const std::string& text) {
    keep(warnings, text);
    if (echo) std::fprintf(stderr, "three-isles: error: %s\n", text.c_str());
}

}  // namespace engine
