// The whole road by the keyboard alone and by the gamepad alone: the island
// menu, the advert, the map, a purchase, a level, its pause menu and the
// settings screen, from tests/e2e/menus/*.input played by the headless runner
// and checked against its trace and the files it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/TempDir.h"
#include "TraceLines.h"

namespace {

struct Step {
    std::string scene, focus;  // focus "" = none
};

// The scenes and focuses the trace goes through, each change once.
std::vector<Step> road(const std::string& trace) {
    std::vector<Step> out;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        Step s{e2e::traceValue(line, "scene").value_or("?"), e2e::traceValue(line, "focus").value_or("")};
        if (out.empty() || out.back().scene != s.scene || out.back().focus != s.focus) out.push_back(s);
    }
    return out;
}

}  // namespace

TEST(MenusByKeys, TheRoadByKeysAloneAndByPadAlone) {
    const std::vector<Step> expected = {
        {"Splash", ""},   {"Menu", ""},        {"Menu", "Island1"},  {"Levels", ""},
        {"Levels", "AdClose"},                 {"Levels", ""},       {"Level2", ""},
        {"Level2", "Restart"},                 {"Level2", "Menu"},   {"Menu", ""},
        {"Menu", "Island1"},                   {"Menu", "Settings"}, {"Settings", ""},
        {"Settings", "MusicDown"},             {"Menu", ""},         {"Menu", "Island1"},
    };
    for (const char* script : {"keys_only", "pad_only"}) {
        SCOPED_TRACE(script);
        TempDir dir;
        int status = 0;
        e2e::run(TI_BINARY " save write " + dir.path() + "/PlayerData.dat Coins=50", &status);
        ASSERT_EQ(status, 0);
        std::string out = e2e::run("SDL_AUDIODRIVER=dummy " TI_BINARY " --headless --frames 700 --data-dir " + dir.path() +
                                       " --trace " + dir.path() + "/t.jsonl --input " TI_SOURCE_DIR "/tests/e2e/menus/" +
                                       script + ".input 2>&1",
                                   &status);
        ASSERT_EQ(status, 0) << out;
        EXPECT_EQ(out.find("warning"), std::string::npos) << out;
        std::string trace = e2e::readAll(dir.path() + "/t.jsonl");
        std::vector<Step> seen = road(trace);
        ASSERT_EQ(seen.size(), expected.size()) << trace.substr(0, 2000);
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(seen[i].scene, expected[i].scene) << i;
            EXPECT_EQ(seen[i].focus, expected[i].focus) << i;
        }
        std::string last = trace.substr(trace.rfind('\n', trace.size() - 2) + 1);
        EXPECT_EQ(e2e::traceValue(last, "coins"), "0") << "level 2 bought for the 50 coins";
        EXPECT_EQ(e2e::traceValue(last, "levels"), "level2=1");
        EXPECT_NE(e2e::readAll(dir.path() + "/preferences.cfg").find("music = 9"), std::string::npos)
            << "the settings screen turned the music one step down, and kept it";
    }
}
