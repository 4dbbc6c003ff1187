#pragma once
// Runs a shell command for a test and keeps its exit status and everything it
// printed (standard output and standard error together).
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct ShellResult {
    int status = -1;  // -1: killed by a signal
    std::string out;
};

inline ShellResult shell(const std::string& cmd) {
    ShellResult r;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}
