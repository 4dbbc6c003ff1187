// Set by a cross build's test run: the tests run under a CPU emulator, several
// times slower than a real machine, and a foreign binary starts only through
// it. A test that depends on wall-clock timing says it is skipped there and why.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The emulator's command, or nullptr on a native run.
inline const char* runningEmulator() {
    const char* e = std::getenv("TI_EMULATOR");
    return e && *e ? e : nullptr;
}

// What goes before a command line that starts a program of this build.
inline std::string emulatorPrefix() {
    const char* e = runningEmulator();
    return e ? std::string("'") + e + "' " : std::string();
}

#define TI_SKIP_UNDER_EMULATION(why) \
    if (const char* emu_ = runningEmulator()) GTEST_SKIP() << "skipped under " << emu_ << ": " << why
