/*
 * Runs the save command in process through runSaveCommand, with its output and error streams
 * captured as strings, and checks the exit code, the text and the bytes left on disk. The expected
 * bytes come from writeSaveRecord, so the command is held to the same record format as the
 * library. Code 0 means done, 1 that the file could not be read or written, and 2 that the
 * arguments were refused. A test works in a temporary folder of its own, where no save file exists
 * until the test makes one.
 */
#include "progress/SaveTool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "../engine/TempDir.h"
#include "progress/PLayerData.h"

namespace {

struct Outcome {
    int code;
    std::string out, err;
};

Outcome save(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int code = runSaveCommand(args, out, err);
    return {code, out.str(), err.str()};
}

std::vector<uint8_t> contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void put(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // command can read the whole file afterwards.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

class SaveTool : public testing::Test {
protected:
    TempDir dir;
    // Must stay below dir, since members are initialised in declaration order and this one calls
    // dir.file.
    std::string file = dir.file("PlayerData.dat");
};

TEST_F(SaveTool, WriteThenShowGivesTheMembersInFileOrder) {
    Outcome w = save({"write", file, "level5B=1", "Coins=120", "BossDead1=-1", "level9C=2147483647"});
    ASSERT_EQ(w.code, 0) << w.err;
    // The command runs inside the test process, so a temporary file named after the process id
    // would carry this very id.
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp." + std::to_string(::getpid())));

    PLayerData expected;
    expected.Coins = 120;
    expected.BossDead1 = -1;
    expected.level5B = 1;
    expected.level9C = 2147483647;
    EXPECT_EQ(contents(file), writeSaveRecord(expected));

    Outcome s = save({"show", file});
    ASSERT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(s.err, "");
    EXPECT_EQ(s.out, R"({
  "Coins": 120,
  "BossDead1": -1,
  "BossDead2": 0,
  "BossDead3": 0,
  "level1": 0,
  "level2": 0,
  "level3": 0,
  "level4": 0,
  "level5": 0,
  "level6": 0,
  "level7": 0,
  "level8": 0,
  "level9": 0,
  "level1B": 0,
  "level2B": 0,
  "level3B": 0,
  "level4B": 0,
  "level5B": 1,
  "level6B": 0,
  "level7B": 0,
  "level8B": 0,
  "level9B": 0,
  "level1C": 0,
  "level2C": 0,
  "level3C": 0,
  "level4C": 0,
  "level5C": 0,
  "level6C": 0,
  "level7C": 0,
  "level8C": 0,
  "level9C": 2147483647
}
)");
}

TEST_F(SaveTool, WriteReplacesTheWholeRecord) {
    ASSERT_EQ(save({"write", file, "Coins=5", "level2=1"}).code, 0);
    // Names only level3, so Coins and level2 from the first write must fall back to 0 instead of
    // being merged in.
    ASSERT_EQ(save({"write", file, "level3=1"}).code, 0);
    PLayerData expected;
    expected.level3 = 1;
    EXPECT_EQ(contents(file), writeSaveRecord(expected));
}

TEST_F(SaveTool, ShowOfAnUnreadableFileSaysWhy) {
    std::vector<uint8_t> cut = writeSaveRecord(PLayerData{});
    cut.pop_back();
    put(file, cut);
    Outcome s = save({"show", file});
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.out, "");
    EXPECT_NE(s.err.find(file), std::string::npos) << s.err;
    EXPECT_NE(s.err.find("end record, byte 486"), std::string::npos) << s.err;

    Outcome missing = save({"show", dir.file("none.dat")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find(dir.file("none.dat")), std::string::npos) << missing.err;
}

TEST_F(SaveTool, BadAssignmentsWriteNothing) {
    // A minus sign alone is not the error, as BossDead1=-1 is accepted above; it is Coins that
    // refuses it. 2147483648 is one more than an int32_t holds.
    for (const char* bad : {"Gold=5", "coins=5", "Coins", "Coins=", "Coins=abc", "Coins=5x", "Coins=+5",
                            "Coins=2147483648", "=5", "Coins=-5"}) {
        // The good assignment comes first, so a command that wrote before checking the rest would
        // leave a file behind.
        Outcome w = save({"write", file, "level2=1", bad});
        EXPECT_EQ(w.code, 2) << bad;
        EXPECT_NE(w.err, "") << bad;
        EXPECT_FALSE(std::filesystem::exists(file)) << bad;
    }
    // Naming a member twice is refused; neither value wins.
    Outcome twice = save({"write", file, "Coins=1", "Coins=2"});
    EXPECT_EQ(twice.code, 2);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SaveTool, UsageErrorsReturnTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"show"}, {"show", file, file}, {"write"}, {"dump", file},
    };
    for (const auto& args : cases) {
        Outcome r = save(args);
        EXPECT_EQ(r.code, 2) << testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
    }
}

TEST_F(SaveTool, WriteIntoAMissingFolderFails) {
    // The arguments are well formed, so the failure is the file's and gives 1, not 2.
    Outcome w = save({"write", dir.file("no/such/folder/PlayerData.dat"), "Coins=1"});
    EXPECT_EQ(w.code, 1);
    EXPECT_NE(w.err.find("no/such/folder"), std::string::npos) << w.err;
}

}  // namespace
