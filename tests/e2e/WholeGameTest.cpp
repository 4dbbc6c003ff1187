// The whole game in one headless run from an empty data folder, as far as its
// levels are built: the script is written afresh by tools/whole_game.py from
// the levels' finishing scripts and the map scenes, then played by the game's
// own binary; the trace and the save file must agree with what the plan says
// the run leaves. A second run on the same data folder shows the same menu.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "../Shell.h"
#include "../engine/TempDir.h"

namespace {

using json = nlohmann::json;

using Result = ShellResult;

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<json> traceOf(const std::string& path) {
    std::vector<json> rows;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) rows.push_back(json::parse(line));
    return rows;
}

Result play(const std::string& script, const std::string& data, const std::string& trace) {
    return shell("SDL_AUDIODRIVER=dummy " TI_BINARY " --headless --frames 1000000 --data-dir " + data + " --input " + script +
                 " --trace " + trace);
}

json saveOf(const std::string& data) { return json::parse(shell(TI_BINARY " save show " + data + "/PlayerData.dat").out); }

bool isPlay(const std::string& scene) {
    return (scene.rfind("Level", 0) == 0 && scene.rfind("Levels", 0) != 0) || scene.rfind("Boss", 0) == 0;
}

// The game saves in every frame; on a busy disk that, not the game, sets the
// pace of a long run, so its data folder is in memory where there is one.
std::string fastFolder() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path().string();
}

TEST(WholeGame, FromAnEmptyDataFolderToTheLastIslandAndBackAfterARestart) {
    TempDir dir, data(fastFolder());
    // Kept next to the tests' binary to read after a run.
    const std::string script = "whole-game.input", planFile = "whole-game-plan.json";
    std::remove("whole-game-figures.txt");  // a run that fails leaves none
    Result gen = shell("python3 " TI_SOURCE_DIR "/tools/whole_game.py --binary " TI_BINARY " --out " + script + " --plan " + planFile);
    ASSERT_EQ(gen.status, 0) << gen.out;
    json plan = json::parse(slurp(planFile));

    auto t0 = std::chrono::steady_clock::now();
    Result run = play(script, data.path(), dir.file("trace.jsonl"));
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::vector<json> trace = traceOf(dir.file("trace.jsonl"));
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(run.out.find("warning"), std::string::npos) << "every section began\n" << run.out;
    std::ostringstream figures;
    figures << trace.size() << " frames, " << wall << " s wall, " << gen.out;
    std::cout << "whole game: " << figures.str();
    std::ofstream("whole-game-figures.txt") << figures.str();  // ./test prints it in its summary

    // The road: splash first, then the levels in the plan's order, each
    // visit ended by the menu; the run ends in the menu (Escape held quits).
    EXPECT_EQ(trace.front()["scene"], "Splash");
    std::vector<std::string> plays, maps;
    std::string last;
    for (auto& row : trace) {
        std::string scene = row["scene"];
        if (scene != last && isPlay(scene)) plays.push_back(scene);
        if (scene != last && scene.rfind("Levels", 0) == 0) maps.push_back(scene);
        last = scene;
    }
    EXPECT_EQ(json(plays), plan["plays"]);
    EXPECT_EQ(json(maps), plan["maps"]) << "each island's map opened from the menu";
    const json& end = trace.back();
    EXPECT_EQ(end["scene"], "Menu");
    EXPECT_EQ(end["islands"], plan["menuIslands"]);
    if (plan["whole"]) {
        EXPECT_EQ(end["islands"], "123") << "all three islands open";
    }

    // The save file: what the plan expects, the coins the trace shows.
    json save = saveOf(data.path());
    EXPECT_EQ(save, plan["save"]);
    EXPECT_EQ(save["Coins"], end["coins"]);
    if (plan["whole"]) {
        for (auto& [name, value] : save.items()) {
            if (name == "Coins") continue;
            EXPECT_EQ(value, name.rfind("level1", 0) == 0 ? 0 : 1) << name << ": level 1 of every island is never counted";
        }
    }

    // A restart on the same data folder shows the same menu from its first
    // frame, with the same coins, and changes nothing in the save file.
    std::string before = slurp(data.file("PlayerData.dat"));
    std::ofstream(dir.file("restart.input")) << "scene Splash\nscene Menu\n30 Escape down\n";
    Result again = play(dir.file("restart.input"), data.path(), dir.file("restart.jsonl"));
    ASSERT_EQ(again.status, 0) << again.out;
    int menuFrames = 0;
    for (auto& row : traceOf(dir.file("restart.jsonl"))) {
        // The row of the frame the menu loaded in shows the scene as loaded,
        // before the menu has run.
        if (row["scene"] != "Menu" || menuFrames++ == 0) continue;
        EXPECT_EQ(row["islands"], end["islands"]) << "frame " << row["frame"];
        EXPECT_EQ(row["coins"], end["coins"]) << "frame " << row["frame"];
    }
    EXPECT_GE(menuFrames, 32) << "the menu, until Escape held quits";
    EXPECT_EQ(slurp(data.file("PlayerData.dat")), before) << "a restart changes no progress";
}

}  // namespace
