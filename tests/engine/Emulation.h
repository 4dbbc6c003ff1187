// Set by a cross build's test run: the tests run under a CPU emulator, several
// times slower than a real machine, so a test that depends on wall-clock
// timing says it is skipped there and why.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

inline const char* runningEmulator() {
    const char* e = std::getenv("TI_EMULATOR");
    return e && *e ? e : nullptr;
}

#define TI_SKIP_UNDER_EMULATION(why) \
    if (const char* emu_ = runningEmulator()) GTEST_SKIP() << "skipped under " << emu_ << ": " << why
