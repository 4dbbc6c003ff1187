/*
 * Keeps every message in memory whether or not `echo` is on, so only the printing is optional;
 * errors share the `warnings` list.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

Log::Log() = default;

void Log::line(const std::string& text) {
    lines.push_back(text);
    if (echo) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
    }
}

void Log::warning(const std::string& text) {
    warnings.push_back(text);
    if (echo) std::fprintf(stderr, "three-isles: warning: %s\n", text.c_str());
}

void Log::warnOnce(const std::string& text) {
    // The insert succeeds only for text not seen before, so exact repeats are dropped.
    if (warned_.insert(text).second) warning(text);
}

void Log::error(const std::string& text) {
    warnings.push_back(text);
    if (echo) std::fprintf(stderr, "three-isles: error: %s\n", text.c_str());
}

}  // namespace engine
