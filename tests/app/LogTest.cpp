// The debug log of a long run: bounded in memory, and on standard output only
// when asked for with --log.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "../menus/GameWorld.h"

namespace {

// Resident set size in bytes, from /proc.
long residentBytes() {
    std::ifstream in("/proc/self/statm");
    // The first number in statm is the total program size and is read just to get past it; the
    // second is the resident part, counted in pages.
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * 4096;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in its own nested #if because a compiler without __has_feature could not
// parse the call, even behind a defined() check on the same line.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST(Log, StaysBoundedOverALongStandOnAMapSpot) {
    gameworld::World w;
    w.load("Levels");
    w->input().axisEvent("Hor", 1);  // onto the first spot, then stand there
    w.frames(15);
    w->input().axisEvent("Hor", 0);
    // A long first stretch lets the log grow before the baseline is taken, so ordinary start-up
    // growth is not counted as a leak.
    w.frames(20000);
    const int64_t early = w->log().lineCount;
    ASSERT_GT(early, 10000) << "the hero stands on the first spot, which logs every physics step";
    const long rssEarly = residentBytes();
    w.frames(180000);
    // The run is now about ten times as long as at the baseline, so nine times the lines leaves
    // some slack. lineCount goes on counting while the stored lines stay capped at kKept.
    EXPECT_GT(w->log().lineCount, early * 9);
    EXPECT_LE(w->log().lines.size(), engine::Log::kKept);
    EXPECT_EQ(w->log().lines.back(), "Level1");
    // The sanitizer's quarantine grows on its own; only a plain build measures the process.
    if (!kSanitized) {
        // 2L << 20 is 2 MiB, or under 12 bytes for each of the 180,000 frames, so keeping even a
        // short string per frame would go over it.
        EXPECT_LT(residentBytes() - rssEarly, 2L << 20) << "memory grew over 180,000 frames";
    }
}

std::string run(const std::string& args, int* status) {
    // Standard error is dropped, so the returned text is standard output alone and an empty result
    // means nothing was logged there.
    std::string cmd = "SDL_AUDIODRIVER=dummy " TI_BINARY " --headless --scene Levels --frames 300 --input " TI_SOURCE_DIR "/tests/app/onto_first_spot.input " + args + " 2>/dev/null";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    // Reads until the pipe closes, so the game has finished writing before pclose collects its
    // status.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    int st = pclose(p);
    *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

TEST(Log, ReachesStandardOutputOnlyWhenAsked) {
    TempDir dir;
    int status = -1;
    EXPECT_EQ(run("--data-dir " + dir.path(), &status), "");
    EXPECT_EQ(status, 0);

    std::string out = run("--data-dir " + dir.path() + " --log -", &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("Level1\n"), std::string::npos) << out.substr(0, 200);

    std::string file = dir.file("game.log");
    // A named file takes the log away from standard output, so the captured text must be empty
    // while the file has the lines.
    EXPECT_EQ(run("--data-dir " + dir.path() + " --log " + file, &status), "");
    std::stringstream ss;
    ss << std::ifstream(file).rdbuf();
    EXPECT_NE(ss.str().find("Level1\n"), std::string::npos);

    run("--data-dir " + dir.path() + " --log /no/such/folder/game.log", &status);
    EXPECT_EQ(status, 2) << "a log that cannot be written is a usage error";
}

}  // namespace
