// three-isles in a real window: SDL's offscreen video driver (no display
// needed), or an X server from xvfb-run when one is installed.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../engine/TempDir.h"

namespace {

const char* kScript = R"(# three-isles input 1 scene=Play seed=1
5 Hor 1
20 Jump down
22 Jump up
40 Hor -0.5
60 Space down
61 Space up
80 click Pause
120 Hor 0
)";

struct Ran {
    int status;
    std::string err;
    double seconds;
};

// Runs the game with `env` before it and `args` after it; stderr is kept.
// Leak checks are off in the child: Mesa's EGL, which SDL loads for any window
// and unloads at exit, leaks there (a bare SDL window and renderer leak the
// same 7 kB). Our drawing code is leak-checked in-process by the other tests.
Ran run(const TempDir& dir, const std::string& env, const std::string& args) {
    std::string cmd = env + " env ASAN_OPTIONS=detect_leaks=0 THREE_ISLES_ASSET_DIR='" TI_FIXTURE_DIR
                            "/render' SDL_AUDIODRIVER=dummy '" TI_BINARY "' " + args +
                      " --data-dir '" + dir.path() + "' >'" + dir.file("out.txt") + "' 2>'" + dir.file("err.txt") + "'";
    auto t0 = std::chrono::steady_clock::now();
    int rc = std::system(cmd.c_str());
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::ifstream in(dir.file("err.txt"));
    std::stringstream err;
    err << in.rdbuf();
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, err.str(), s};
}

std::string slurp(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string playArgs(const TempDir& dir) {
    std::ofstream(dir.file("in.txt")) << kScript;
    return "--frames 200 --input '" + dir.file("in.txt") + "' --record '" + dir.file("rec.txt") + "' --screenshot 199:'" +
           dir.file("shot.png") + "'";
}

void expectScreenshot(const std::string& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 800);
    EXPECT_EQ(s->h, 400);
    SDL_FreeSurface(s);
}

TEST(WindowRun, OffscreenWindowPlaysAnInputScriptFor200FramesAndExitsZero) {
    TempDir dir;
    Ran r = run(dir, "SDL_VIDEODRIVER=offscreen", playArgs(dir));
    ASSERT_EQ(r.status, 0) << r.err;
    // Played back while recording: the recording is the script again.
    EXPECT_EQ(slurp(dir.file("rec.txt")), kScript);
    expectScreenshot(dir.file("shot.png"));
    // 200 frames paced to 50 a second cannot take much under 4 s.
    EXPECT_GT(r.seconds, 3.6);
}

TEST(WindowRun, UnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
    TempDir dir;
    Ran r = run(dir, "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1024x600x24'", playArgs(dir) + " --windowed");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(slurp(dir.file("rec.txt")), kScript);
    expectScreenshot(dir.file("shot.png"));
}

TEST(WindowRun, WithoutADisplaySaysSoAndPointsToHeadless) {
    TempDir dir;
    Ran r = run(dir, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--scene Play --frames 5");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

}  // namespace
