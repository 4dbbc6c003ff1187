// `three-isles check` over small broken fixtures, each installed alone next to
// the game's own templates and animators, and over the game's assets.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../Shell.h"
#include "../engine/TempDir.h"

namespace {

namespace fs = std::filesystem;

using Result = ShellResult;

// The argument goes into the command unquoted, so a caller can put an option ahead of the folder,
// as the strict run below does.
Result check(const std::string& assets) { return shell(TI_BINARY " check " + assets); }

// The game's templates, animators, pictures and sounds, with no scene yet.
struct Assets {
    TempDir dir;
    const fs::path game = TI_SOURCE_DIR "/assets", fixtures = TI_FIXTURE_DIR "/check";
    Assets() {
        fs::path a = dir.path();
        fs::copy_file(game / "project.json", a / "project.json");
        // Nothing is added to the pictures or sounds, so one link to each whole folder is enough.
        fs::create_directory_symlink(game / "sprites", a / "sprites");
        fs::create_directory_symlink(game / "sounds", a / "sounds");
        // These are real folders filled with one link per file, because add() copies fixtures into
        // them. If the folder itself were a link, templates/Broken.json would land in the game's
        // own assets.
        for (const char* sub : {"templates", "animations", "scenes"}) {
            fs::create_directory(a / sub);
            // The scenes folder stays empty, so the scene findings of a run come from the fixture
            // under test and not from the game's levels.
            if (std::string(sub) == "scenes") continue;
            for (auto& e : fs::directory_iterator(game / sub)) fs::create_symlink(e.path(), a / sub / e.path().filename());
        }
        // Present in every set, including those that must exit with 0, so this template must not
        // cause a finding by itself.
        add("templates/HudWithoutPause.json");
    }
    // Without a second argument the fixture keeps its relative path, so "templates/Broken.json"
    // goes into templates. The target folder must exist already, and copy_file throws if the
    // target file does, so a fixture cannot silently replace a linked game file.
    void add(const std::string& fixture, const std::string& as = "") {
        fs::copy_file(fixtures / fixture, fs::path(dir.path()) / (as.empty() ? fixture : as));
    }
};

TEST(Check, FindsEachKindOfFaultNamingFileObjectAndField) {
    struct Case {
        const char* fixture;  // in tests/fixtures/check/
        const char* as;       // where it goes in the assets
        // An empty list means the run must exit with 0. Otherwise it must exit with 1 and print
        // each of these strings, in whatever order; further findings do not fail the case.
        std::vector<std::string> says;
    } cases[] = {
        {"scenes/Whole.tmj", "scenes/Level2.tmj", {}},
        {"scenes/Whole.tmj", "scenes/Boss1.tmj", {}},
        {"scenes/TrollDropsTheThirdDiamond.tmj", "scenes/Level2.tmj", {}},
        {"scenes/TrollDroppingACoin.tmj", "scenes/Level2.tmj", {"field \"Dimound\": a level needs exactly three diamonds; it has 2"}},
        {"scenes/TrollWithoutEnd.tmj", "scenes/Level2.tmj", {"object \"Troll\" (id 12): field \"EnemyEnd\": no turn marker tagged \"EnemyEnd\""}},
        {"scenes/TrollMarkersSwapped.tmj", "scenes/Level2.tmj",
         {"object \"Troll\" (id 12): field \"EnemyStart/EnemyEnd\": no pair of turn markers around its patrol"}},
        {"scenes/NoHero.tmj", "scenes/Level2.tmj", {"scenes/Level2.tmj: field \"Player\": no hero"}},
        {"scenes/TwoHeroes.tmj", "scenes/Boss3.tmj",
         {"scenes/Boss3.tmj: object \"Hero2\" (id 13) from template \"Hero\": field \"Player\": 2 objects with the Player behaviour; a scene holds at most 1"}},
        {"scenes/NoCamera.tmj", "scenes/Level3B.tmj", {"scenes/Level3B.tmj: object \"Hero\" (id 5) from template \"Hero\": field \"CameraObject\": not set"}},
        {"scenes/NoHud.tmj", "scenes/Boss2.tmj", {"scenes/Boss2.tmj: object \"Hero\" (id 5) from template \"Hero\": field \"Player.CoinCountText\": refers to no object \"/Hud/UI/CoinText\""}},
        {"scenes/NoPause.tmj", "scenes/Level2.tmj", {"scenes/Level2.tmj: field \"Pause\": no pause menu"}},
        {"scenes/TwoDiamonds.tmj", "scenes/Level2.tmj", {"field \"Dimound\": a level needs exactly three diamonds; it has 2"}},
        {"scenes/NoGate.tmj", "scenes/Level8C.tmj", {"scenes/Level8C.tmj: field \"Gate\": no gate"}},
        {"scenes/NoLevelEnd.tmj", "scenes/Level2.tmj",
         {"object \"Hero\" (id 4): field \"CEnd\": not set", "field \"CEnd\": no level end"}},
        {"scenes/NoTurnMarker.tmj", "scenes/Level2.tmj", {"object \"Star\" (id 9): field \"End\": no turn marker tagged \"End\""}},
        {"scenes/OffMap.tmj", "scenes/Level2.tmj", {"object \"LostCoin\" (id 13): field \"position\": (33, 3) lies outside the map"}},
        {"scenes/Misspelt.tmj", "scenes/Level2.tmj", {"object \"Diamond4\" (id 13): field \"type\": template \"Dimond\" does not load"}},
        {"scenes/MissingPicture.tmj", "scenes/Level2.tmj",
         {"object \"OddCoin\" (id 13): field \"sprite.image\": no file \"", "no_such_coin.svg\" in the assets"}},
        {"scenes/UsesBrokenTemplate.tmj", "scenes/Level2.tmj", {"object \"Thing\" (id 13): field \"type\": template \"Broken\" does not load"}},
        {"scenes/MapMissingPieces.tmj", "scenes/Levels.tmj",
         {"scenes/Levels.tmj: field \"Level5\": a map needs one spot tagged \"Level5\"; it has 0", "field \"text\": no coin display"}},
        {"templates/Broken.json", "", {"templates/Broken.json: "}},
        {"animations/broken.json", "", {"animations/broken.json: "}},
    };
    for (auto& c : cases) {
        // Built anew for each case: many of them install their fixture as scenes/Level2.tmj, and a
        // second copy onto that name would throw. It also keeps one case's fault out of the next
        // one's output.
        Assets a;
        a.add(c.fixture, c.as);
        Result r = check(a.dir.path());
        // EXPECT rather than ASSERT lets the remaining fixtures run after a mismatch; the streamed
        // fixture name tells which row failed.
        EXPECT_EQ(r.status, c.says.empty() ? 0 : 1) << c.fixture << "\n" << r.out;
        for (auto& s : c.says) EXPECT_NE(r.out.find(s), std::string::npos) << c.fixture << ": wants " << s << "\n" << r.out;
    }
}

// Both runs use the same folder, so the strict option alone accounts for the status going from 0
// to 1.
TEST(Check, APlaceholderIsToldAndFailsOnlyWhenStrict) {
    Assets a;
    // A stand-in written the way the placeholder generator writes them.
    std::ofstream(a.dir.file("scenes/Level4.tmj"))
        << R"({"type": "map", "orientation": "orthogonal", "width": 13, "height": 7, "tilewidth": 64, "tileheight": 64,
              "properties": [{"name": "placeholder", "type": "bool", "value": true}], "tilesets": [], "layers": []})";
    Result r = check(a.dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    // The placeholder has to show up twice, once as a warning that names its scene file and once
    // in the closing count.
    EXPECT_NE(r.out.find("scenes/Level4.tmj: warning: a placeholder, not built yet"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 placeholder scene not built yet"), std::string::npos) << r.out;
    r = check("--strict " + a.dir.path());
    EXPECT_EQ(r.status, 1) << r.out;
}

TEST(Check, TheGamesAssetsHaveNoFindings) {
    Result r = check(TI_SOURCE_DIR "/assets");
    EXPECT_EQ(r.status, 0) << r.out;
    // The leading space matters: without it "10 findings" would match as well.
    EXPECT_NE(r.out.find(" 0 findings"), std::string::npos) << r.out;
}

}  // namespace
