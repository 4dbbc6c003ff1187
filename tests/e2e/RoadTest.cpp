// The road of one level, run headless by the game's own binary with input
// scripts, checked through the trace and the save file.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../engine/TempDir.h"
#include "app/InputScript.h"
#include "engine/ads/Ads.h"
#include "engine/core/Engine.h"
#include "engine/render/Hud.h"
#include "engine/core/Registry.h"
#include "game/Game.h"
#include "progress/ControlGame.h"

namespace {

using json = nlohmann::json;

// The result of one run of the binary. Trace lines are indexed by position, which equals the frame
// number as the trace has one line a frame from 0; at() throws when the run was shorter than the
// frame asked for.
struct Played {
    int status = -1;
    std::string out;
    std::vector<json> trace;
    const json& at(size_t frame) const { return trace.at(frame); }
};

Played play(const std::string& script, const std::string& data, int frames) {
    std::string traceFile = data + "/trace.jsonl";
    std::string cmd = "SDL_AUDIODRIVER=dummy " TI_BINARY " --headless --log - --data-dir " + data + " --frames " + std::to_string(frames) +
                      " --input " TI_SOURCE_DIR "/tests/e2e/" + script + " --trace " + traceFile + " 2>&1";
    Played r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    // Reads until the process closes its output, so a long log cannot fill the pipe and block it.
    // The trace file is opened after pclose, when it is complete.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    int st = pclose(p);
    // A run ended by a signal has no exit code and stays at -1, which no expected status matches.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream in(traceFile);
    for (std::string line; std::getline(in, line);) r.trace.push_back(json::parse(line));
    return r;
}

// Standard error is not redirected here, so messages on it stay out of the text to be parsed.
// Output that is not JSON makes json::parse throw, which fails the test.
json saveFile(const std::string& path) {
    std::string cmd = TI_BINARY " save show " + path;
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
    return json::parse(out);
}

TEST(Road, SplashMenuAdvertMapAndIntoLevelOne) {
    TempDir data;
    Played r = play("road_island1.input", data.path(), 200);
    ASSERT_GT(r.trace.size(), 196u) << r.out;
    EXPECT_EQ(r.at(0)["scene"], "Splash");
    // Frames 149 and 150 pin the change to one exact frame: 150 frames at 50 a second are 3 s. The
    // pairs 159/160 and 169/170 do the same for the advert opening and closing.
    EXPECT_EQ(r.at(149)["scene"], "Splash");
    EXPECT_EQ(r.at(150)["scene"], "Menu") << "3 s after the start";
    EXPECT_TRUE(r.at(100)["banner"]) << "the banner shows from the start of the run";
    EXPECT_FALSE(r.at(159)["interstitial"]);
    EXPECT_EQ(r.at(160)["scene"], "Levels");
    EXPECT_TRUE(r.at(160)["interstitial"]) << "the island button showed the advert";
    EXPECT_TRUE(r.at(169)["interstitial"]);
    EXPECT_FALSE(r.at(170)["interstitial"]) << "closed by the player";
    EXPECT_NE(r.out.find("the ad is closed\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Level1\n"), std::string::npos) << "the hero stood on the first spot";
    EXPECT_EQ(r.at(195)["scene"], "Levels");
    // Entering asks for "Level1": either it loads, or, while that scene
    // cannot be loaded yet, the run stops there with a load error.
    if (r.trace.size() > 196) {
        EXPECT_EQ(r.at(196)["scene"], "Level1") << r.out;
        EXPECT_EQ(r.status, 0) << r.out;
    } else {
        EXPECT_EQ(r.status, 3) << r.out;
    }
}

TEST(Road, BuyingLevelTwoWithFiftySavedCoins) {
    TempDir data;
    std::string save = data.file("PlayerData.dat");
    ASSERT_EQ(std::system((TI_BINARY " save write " + save + " Coins=50 > /dev/null").c_str()), 0);
    Played r = play("road_buy_level2.input", data.path(), 68);
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(r.trace.size(), 68u);
    // The frame before the purchase shows that the 50 coins were loaded from the save, so the 0
    // after it is a price paid and not a missing file.
    EXPECT_EQ(r.at(64)["coins"], 50);
    EXPECT_EQ(r.at(65)["coins"], 0) << "bought in the frame the button went down";
    EXPECT_EQ(r.at(65)["levels"], "level2=1") << "the counter opens with the price taken, so both are saved together";
    json s = saveFile(save);
    EXPECT_EQ(s["Coins"], 0) << s.dump();
    EXPECT_EQ(s["level2"], 1) << s.dump();
    // Shows that the purchase opened no further level along with level 2.
    EXPECT_EQ(s["level3"], 0) << s.dump();
}

// The whole road in this process, frame by frame as the runner plays it: the
// road's own script to "Level1", the level's script from the frame it loads,
// then the island 1 button again from the menu the level end brings.
TEST(Road, OneLevelThereAndBackShowsItsCoinsOnTheMap) {
    TempDir data;
    engine::Registry reg;
    game::registerBehaviours(reg);
    engine::Engine e(reg, {TI_SOURCE_DIR "/assets", data.path(), 1, true});
    e.log().echo = false;
    game::boot(e);
    ASSERT_TRUE(e.loadSceneNow(game::kFirstScene));
    auto road = app::InputScript::load(TI_SOURCE_DIR "/tests/e2e/road_island1.input");
    auto level = app::InputScript::load(TI_SOURCE_DIR "/tests/e2e/level1.input");

    // Both marks stay at -1 until their event is seen, and the loop below uses them to tell which
    // stretch of the road it is on.
    int64_t f = 0, levelFrom = -1, menuAt = -1;
    for (; f < 4000 && menuAt < 0; ++f) {
        if (levelFrom < 0) road.apply(f, e);
        else level.apply(f - levelFrom, e);
        e.frame();
        // ControlGame::Coins is shared by the whole process, so this also shows that no coins were
        // carried over from an earlier test.
        if (f == 0) {
            EXPECT_EQ(ControlGame::Coins, 0) << "a fresh data folder";
        }
        if (levelFrom < 0 && e.sceneName() == "Level1") levelFrom = f + 1;
        // The road passes through "Menu" on its way to the level, too; without the levelFrom
        // condition the loop would stop there, before "Level1" was entered.
        if (levelFrom >= 0 && e.sceneName() == "Menu") menuAt = f;
    }
    ASSERT_GE(levelFrom, 0) << "never entered Level1";
    ASSERT_GE(menuAt, 0) << "Level1 never ended (" << e.sceneName() << " at frame " << f << ")";
    // Copied now, to be held against the map's text and the save file after more frames have run.
    const int won = ControlGame::Coins;
    EXPECT_GT(won, 0) << "the level's coins were added";

    for (int i = 0; i < 10; ++i) e.frame();
    // No script is applied any more; the button is clicked by name and the next frame acts on it,
    // so the scene can be checked straight after.
    e.input().click("Island1");
    e.frame();
    ASSERT_EQ(e.sceneName(), "Levels");
    EXPECT_TRUE(e.ads().shown().interstitial) << "the one loaded when the first was closed";
    e.frame();
    engine::Object* display = e.findWithTag("text");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->hud->text->text, std::to_string(won));
    // The engine is still alive here and another process reads the file, so pending writes must be
    // on disk before saveFile runs.
    e.flush();
    json save = saveFile(data.file("PlayerData.dat"));
    EXPECT_EQ(save["Coins"], won) << save.dump();
}

}  // namespace
