// `cmake --install` into a temporary prefix: the installed game finds its own
// assets from wherever it is started, also after the prefix is moved.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../engine/Emulation.h"
#include "../engine/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;
    std::string out;
};

Ran sh(const std::string& cmd) {
    Ran r;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(Install, InstalledGameRunsFromAnyFolderAndAfterAMove) {
    TempDir tmp;
    const std::string first = tmp.file("prefix"), moved = tmp.file("moved");
    Ran inst = sh("cmake --install '" TI_BUILD_DIR "' --prefix '" + first + "'");
    ASSERT_EQ(inst.status, 0) << inst.out;
    for (const char* f : {"bin/three-isles", "share/three-isles/assets/scenes/Levels.tmj", "share/three-isles/assets/project.json",
                          "share/applications/io.github.threeisles.ThreeIsles.desktop", "share/icons/hicolor/scalable/apps/three-isles.svg",
                          "share/icons/hicolor/48x48/apps/three-isles.png", "share/icons/hicolor/256x256/apps/three-isles.png",
                          "share/metainfo/io.github.threeisles.ThreeIsles.metainfo.xml", "share/man/man6/three-isles.6"})
        EXPECT_TRUE(fs::exists(first + "/" + f)) << f;
    std::stringstream desktop;
    desktop << std::ifstream(first + "/share/applications/io.github.threeisles.ThreeIsles.desktop").rdbuf();
    EXPECT_NE(desktop.str().find("Exec=three-isles"), std::string::npos);
    EXPECT_NE(desktop.str().find("Icon=three-isles"), std::string::npos);

    fs::rename(first, moved);
    const std::string data = tmp.file("data");
    fs::create_directories(data);
    // Started from an unrelated folder, with no asset folder given.
    const std::string game = "cd / && env -u THREE_ISLES_ASSET_DIR SDL_AUDIODRIVER=dummy " + emulatorPrefix() + "'" + moved +
                             "/bin/three-isles' --headless --data-dir '" + data + "' --frames 20";
    Ran run = sh(game + " --scene Levels");
    EXPECT_EQ(run.status, 0) << run.out;

    // It reads the installed copy, not the source tree: a scene taken from the copy (present in the
    // source tree) is not one of its scenes.
    fs::remove(moved + "/share/three-isles/assets/scenes/LevelsB.tmj");
    Ran missing = sh(game + " --scene LevelsB");
    EXPECT_EQ(missing.status, 2) << missing.out;
    EXPECT_NE(missing.out.find("LevelsB"), std::string::npos) << missing.out;

    // The environment still overrides.
    Ran over = sh("cd / && THREE_ISLES_ASSET_DIR='" TI_SOURCE_DIR "/assets' SDL_AUDIODRIVER=dummy " + emulatorPrefix() + "'" + moved +
                  "/bin/three-isles' --headless --data-dir '" + data + "' --frames 20 --scene LevelsB");
    EXPECT_EQ(over.status, 0) << over.out;
}

}  // namespace
