// The road of one level played in a real window under Xvfb: the splash, the
// menu, the advert, the map, into "Level1" and its pause menu, with a
// screenshot of each.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../engine/Emulation.h"
#include "../engine/TempDir.h"

namespace {

std::string slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(RoadWindow, PlaysUnderXvfbWithScreenshots) {
    TI_SKIP_UNDER_EMULATION("a windowed run takes its frame times from the wall clock, which the emulator slows several times");
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
    TempDir dir;
    std::ofstream(dir.file("road.input")) << slurp(TI_SOURCE_DIR "/tests/e2e/road_island1.input") << "300 Escape down\n302 Escape up\n";
    const char* shots[] = {"60:splash", "158:menu", "165:advert", "190:map", "320:pause"};
    std::string args = " --windowed --frames 330 --input '" + dir.file("road.input") + "' --trace '" + dir.file("trace.jsonl") +
                       "' --data-dir '" + dir.path() + "'";
    for (const char* s : shots) {
        std::string v = s;
        args += " --screenshot " + v.substr(0, v.find(':')) + ":'" + dir.file(v.substr(v.find(':') + 1) + ".png") + "'";
    }
    // Mesa's EGL leaks a little at exit for any window; leak checks are for the in-process tests.
    std::string cmd = "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1024x600x24' '" TI_BINARY "' --log -" +
                      args + " >'" + dir.file("out.txt") + "' 2>&1";
    int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc)) << slurp(dir.file("out.txt"));
    ASSERT_EQ(WEXITSTATUS(rc), 0) << slurp(dir.file("out.txt"));
    for (const char* s : shots) {
        std::string v = s;
        std::string png = slurp(dir.file(v.substr(v.find(':') + 1) + ".png"));
        EXPECT_GT(png.size(), 1000u) << s;
        EXPECT_EQ(png.substr(1, 3), "PNG") << s;
    }
    std::string trace = slurp(dir.file("trace.jsonl"));
    EXPECT_NE(trace.find("\"frame\":159,\"scene\":\"Menu\""), std::string::npos);
    EXPECT_NE(trace.find("\"frame\":190,\"scene\":\"Levels\""), std::string::npos);
    EXPECT_NE(trace.find("\"frame\":329,\"scene\":\"Level1\""), std::string::npos);
    EXPECT_NE(slurp(dir.file("out.txt")).find("the ad is closed"), std::string::npos);
}

}  // namespace
