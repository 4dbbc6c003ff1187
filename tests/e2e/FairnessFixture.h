#pragma once
// What the fairness checks' tests share: every finishing script of a level or
// boss, the game's assets with the fixture levels of tests/fixtures/fair
// beside its scenes, and the per-level figures ./test prints in its summary.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "../engine/Emulation.h"
#include "../engine/Fixture.h"
#include "app/InputScript.h"

namespace fairness {

struct Script {
    std::string scene, path;
};

// The finishing scripts: tests/e2e/levels/*.input, Level1's and the bosses'.
inline void PrintTo(const Script& s, std::ostream* os) { *os << s.path; }

inline std::vector<Script> finishingScripts() {
    namespace fs = std::filesystem;
    const std::string e2e = TI_SOURCE_DIR "/tests/e2e/";
    std::vector<std::string> paths = {e2e + "level1.input"};
    for (const char* dir : {"levels", "boss"})
        for (const auto& f : fs::directory_iterator(e2e + dir))
            if (f.path().extension() == ".input" && f.path().stem().string().rfind("road", 0) != 0) paths.push_back(f.path().string());
    std::vector<Script> out;
    for (const std::string& p : paths) out.push_back({app::InputScript::load(p).scene.value_or(""), p});
    std::sort(out.begin(), out.end(), [](const Script& a, const Script& b) { return a.scene < b.scene; });
    return out;
}

// The command that starts this build's levelbot (through the emulator in a cross build's run).
inline std::string levelbot() { return emulatorPrefix() + "'" TI_LEVELBOT "'"; }

inline std::string fixturePath(const std::string& file) { return TI_FIXTURE_DIR "/fair/" + file; }

// The game's asset folder with the fixture levels among its scenes and the
// fixture pictures in sprites/fair (links, not copies).
inline std::string assetsWithFixtures() {
    namespace fs = std::filesystem;
    static std::string dir;
    if (!dir.empty()) return dir;
    dir = fixture::tempDir("fair-assets");
    const fs::path assets = TI_SOURCE_DIR "/assets";
    fs::create_directory(dir + "/scenes");
    fs::create_directory(dir + "/sprites");
    for (const auto& f : fs::directory_iterator(assets))
        if (f.path().filename() != "scenes" && f.path().filename() != "sprites") fs::create_symlink(f.path(), dir / f.path().filename());
    for (const fs::path& from : {assets / "scenes", fs::path(TI_FIXTURE_DIR "/fair/scenes")})
        for (const auto& f : fs::directory_iterator(from)) fs::create_symlink(f.path(), dir + "/scenes/" + f.path().filename().string());
    for (const auto& f : fs::directory_iterator(assets / "sprites")) fs::create_symlink(f.path(), dir + "/sprites/" + f.path().filename().string());
    fs::create_symlink(TI_FIXTURE_DIR "/fair/sprites", dir + "/sprites/fair");
    return dir;
}

// Keeps a level's figure of one check for ./test's summary (build/test/fairness/CHECK/SCENE).
inline void keepFigure(const std::string& check, const std::string& scene, const std::string& figure) {
    const std::string dir = TI_BUILD_DIR "/fairness/" + check;
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/" + scene) << figure << '\n';
}

}  // namespace fairness
