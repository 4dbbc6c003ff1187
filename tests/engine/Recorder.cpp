#include <unistd.h>

#include "Fixture.h"

std::vector<std::string> fixture::Recorder::journal;

namespace {
// Only the process that made the folders removes them (not a forked child).
struct Cleanup {
    pid_t owner = ::getpid();
    std::vector<std::string> paths;
    ~Cleanup() {
        if (::getpid() != owner) return;
        std::error_code ec;
        for (auto& p : paths) std::filesystem::remove_all(p, ec);
    }
} cleanup;
}  // namespace

void fixture::removeAtExit(const std::string& path) { cleanup.paths.push_back(path); }
