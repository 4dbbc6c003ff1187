// The progress store on the fixture scenes, with the real engine and real files.
#include "progress/ControlGame.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <filesystem>
#include <map>

#include "StoreWorld.h"
#include "progress/PLayerData.h"

namespace {

namespace fs = std::filesystem;
using namespace progress_test;

// Gives an empty optional when the bytes do not form a valid record. Tests that use -> on the
// result therefore rely on a complete save being there.
std::optional<PLayerData> onDisk(const std::string& path) {
    return readSaveRecord(contents(path)).data;
}

// A record with one value per member, so that a value read into the wrong
// counter shows.
PLayerData distinctRecord() {
    PLayerData d;
    // Member 0 gets 100, member 1 gets 101 and so on. No value is 0, so a member that was skipped
    // shows as well.
    for (std::size_t i = 0; i < PLayerData::kMemberCount; ++i) d[i] = static_cast<int32_t>(100 + i);
    return d;
}

// The counters are static and outlive every test, so they are reset on both sides of each one. The
// temp folder is declared before the file path because the path is built from it.
class Store : public testing::Test {
protected:
    void SetUp() override { resetCounters(); }
    void TearDown() override { resetCounters(); }

    TempDir data;
    const std::string file = data.file("PlayerData.dat");
};

TEST_F(Store, FirstRunWithoutAFileZeroesTheProgressAndShowsZero) {
    // Starting from 7 separates a counter that was set to 0 from one that merely happened to be 0.
    resetCounters(7);
    StoreWorld w(data.path());
    w.boot();
    w.load("Levels");
    w.frames(1);

    // Counters not marked as loaded have to keep their 7: a first run zeroes just those a file
    // would have supplied.
    for (const StoreCounter& c : kStoreCounters) EXPECT_EQ(*c.value, c.loaded ? 0 : 7) << c.name;
    EXPECT_EQ(w.label(), "0");
    // The first frame also creates the file, holding the counters as they stand, the untouched 7s
    // included.
    EXPECT_EQ(contents(file), writeSaveRecord(countersNow()));
    EXPECT_TRUE(w.warnings().empty());
}

TEST_F(Store, SavedProgressComesBackInAFreshRun) {
    {
        // The inner scope ends the first engine before the second one starts, so the file is all
        // that passes between the two runs.
        StoreWorld w(data.path());
        w.boot();
        w.load("Field");
        w.frames(1);
        // Each loaded counter gets its own value, 1000 plus its index. The others are set to 0,
        // since they do not come back and would make the final comparison fail.
        for (std::size_t i = 0; i < kStoreCounters.size(); ++i)
            *kStoreCounters[i].value = kStoreCounters[i].loaded ? static_cast<int32_t>(1000 + i) : 0;
        w.frames(1);
    }
    const PLayerData saved = countersNow();
    // Without this reset the static counters would still hold the saved values, and the test would
    // pass even if nothing were read.
    resetCounters();

    StoreWorld w(data.path());
    w.boot();
    w.load("Field");
    w.frames(1);
    EXPECT_EQ(countersNow(), saved);
    EXPECT_EQ(ControlGame::level1 + ControlGame::level1B + ControlGame::level1C, 0);
}

TEST_F(Store, FileMembersGoToTheCountersOfTheSameNameButLevelOneIsNeverRead) {
    // The pairs are written out by hand instead of taken from kStoreCounters, so a wrong pairing
    // in that table shows up here.
    const struct {
        const char* member;
        int32_t* counter;
    } cases[] = {
        {"Coins", &ControlGame::Coins},      {"BossDead1", &ControlGame::bossDead1},
        {"BossDead2", &ControlGame::bossDead2}, {"BossDead3", &ControlGame::bossDead3},
        {"level2", &ControlGame::level2},    {"level9", &ControlGame::level9},
        {"level2B", &ControlGame::level2B},  {"level6B", &ControlGame::level6B},
        {"level9B", &ControlGame::level9B},  {"level2C", &ControlGame::level2C},
        {"level8C", &ControlGame::level8C},  {"level9C", &ControlGame::level9C},
    };
    const PLayerData inFile = distinctRecord();  // level1, level1B, level1C are not 0 here
    put(file, writeSaveRecord(inFile));

    StoreWorld w(data.path());
    w.boot();
    w.load("Field");
    w.frames(1);

    // The expected value is looked up by member name. As each member holds a different number, a
    // swap of two members, such as level2 and level2B, fails.
    for (auto& c : cases) EXPECT_EQ(*c.counter, inFile[*memberIndexOf(c.member)]) << c.member;
    EXPECT_EQ(ControlGame::level1, 0);
    EXPECT_EQ(ControlGame::level1B, 0);
    EXPECT_EQ(ControlGame::level1C, 0);

    // The save writes the counters, so the file's level 1 values are gone.
    PLayerData expected = inFile;
    // Everything else has to survive the round trip unchanged, so the expected record starts as a
    // copy of the file's.
    expected.level1 = expected.level1B = expected.level1C = 0;
    EXPECT_EQ(onDisk(file), expected);
}

// Each case makes what sits at the save path; `read` says whether the store
// could read any bytes of it (else the warning says it cannot be read).
TEST_F(Store, UnreadableFileIsKeptAsideBesideEarlierCopiesWithOneWarningAndChangesNoCounter) {
    Bytes valid = writeSaveRecord(distinctRecord());
    // One missing byte at the end is the smallest cut, and it must already make the record
    // unreadable.
    Bytes cut(valid.begin(), valid.end() - 1);
    using Make = std::function<void(const std::string&)>;
    // The inner lambda captures the bytes by value because it is called after this helper has
    // returned, when the parameter no longer exists.
    auto bytes = [](Bytes b) -> Make { return [b](const std::string& p) { put(p, b); }; };
    const struct {
        const char* name;
        Make make;
        const char* says;
    } cases[] = {
        {"empty", bytes({}), "is not a readable save record"},
        {"cut short", bytes(cut), "is not a readable save record"},
        {"not a save", bytes({'h', 'i', '\n'}), "is not a readable save record"},
        // Neither may block the run or be read without end.
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, "not a regular file"},
        {"a symlink to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
        {"a folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }, "not a regular file"},
    };

    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("PlayerData.dat"), earlier = path + ".unreadable";
        // With this name taken, the store has to move on to the next one, ".unreadable.2", and
        // leave the older copy alone.
        put(earlier, {'o', 'l', 'd'});  // kept by an earlier run
        c.make(path);
        // symlink_status looks at the link itself instead of following it. Comparing the type
        // before and after shows that a link is kept as a link and a FIFO as a FIFO.
        const auto type = fs::symlink_status(path).type();
        resetCounters();
        // These values are not 0, so treating the bad file like a first run, which zeroes the
        // progress, would be noticed.
        ControlGame::Coins = 42;
        ControlGame::level4B = 1;
        ControlGame::bossDead3 = 1;
        const PLayerData before = countersNow();

        StoreWorld w(dir.path());
        w.boot();
        w.load("Levels");
        w.frames(1);

        EXPECT_EQ(countersNow(), before);
        EXPECT_EQ(contents(earlier), (Bytes{'o', 'l', 'd'}));
        const std::string kept = earlier + ".2";
        EXPECT_EQ(fs::symlink_status(kept).type(), type);
        // Only regular files are compared by content: reading the FIFO would block and reading the
        // device would never end. The case's maker writes a second copy to compare with.
        if (type == fs::file_type::regular) {
            c.make(dir.file("again"));
            EXPECT_EQ(contents(kept), contents(dir.file("again")));
        }
        // Once the bad file is out of the way, the same frame saves the current counters under the
        // normal name.
        EXPECT_EQ(contents(path), writeSaveRecord(before));
        EXPECT_EQ(w.label(), "42");
        // Ten more frames must not repeat the warning.
        w.frames(10);
        ASSERT_EQ(w.warnings().size(), 1u);
        // The trailing space matters: without it, the longer name of the kept copy would satisfy
        // this search too.
        EXPECT_NE(w.warnings()[0].find(path + " "), std::string::npos) << w.warnings()[0];
        EXPECT_NE(w.warnings()[0].find(kept), std::string::npos) << w.warnings()[0];
        EXPECT_NE(w.warnings()[0].find(c.says), std::string::npos) << w.warnings()[0];
    }
}

TEST_F(Store, FileWithoutReadPermissionIsSaidSoAndKept) {
    put(file, writeSaveRecord(distinctRecord()));
    ::chmod(file.c_str(), 0);
    // A privileged user can read the file despite mode 0, so the failure cannot be produced and
    // the test is skipped.
    if (::access(file.c_str(), R_OK) == 0) GTEST_SKIP() << "this user reads files without permission";
    StoreWorld w(data.path());
    w.boot();
    w.load("Levels");
    w.frames(1);
    ASSERT_EQ(w.warnings().size(), 1u);
    EXPECT_NE(w.warnings()[0].find("cannot be read"), std::string::npos) << w.warnings()[0];
    EXPECT_NE(w.warnings()[0].find("Permission denied"), std::string::npos) << w.warnings()[0];
    ::chmod((file + ".unreadable").c_str(), 0644);
    // The store could not read these bytes, so finding them complete shows that the file was
    // renamed, not copied.
    EXPECT_EQ(onDisk(file + ".unreadable"), distinctRecord());
}

TEST_F(Store, KeepThatFailsIsTriedAgainAndSavingGoesOnOnceItWorks) {
    put(file, {'b', 'a', 'd'});
    ControlGame::Coins = 9;
    StoreWorld w(data.path());
    w.boot();
    // The scene is loaded while the folder is still writable. The folder becomes read-only before
    // the first frame, which is when the store reads the file and tries to put it aside.
    w.load("Levels");
    ::chmod(data.path().c_str(), 0555);
    if (::access(data.path().c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes into read-only folders";
    // A read-only folder allows no renaming or creating of entries, so the file can be neither
    // moved away nor replaced during these three frames.
    w.frames(3);
    EXPECT_EQ(contents(file), (Bytes{'b', 'a', 'd'})) << "not saved over while it cannot be kept";
    ::chmod(data.path().c_str(), 0755);
    w.frames(1);
    EXPECT_EQ(contents(file + ".unreadable"), (Bytes{'b', 'a', 'd'}));
    // The value set before the failed load is what gets saved, so waiting did not reset the
    // counters.
    EXPECT_EQ(onDisk(file)->Coins, 9);
}

TEST_F(Store, UnreadableFileRemovedMeanwhileLetsSavingGoOn) {
    put(file, {'b', 'a', 'd'});
    // The folder has something in it, so a rename cannot simply replace it. Together with the
    // numbered files below, it uses up every name the store may try.
    fs::create_directories(file + ".unreadable/full");
    for (int n = 2; n <= engine::Storage::kMaxKeptCopies; ++n) put(file + ".unreadable." + std::to_string(n), {});  // every other name taken
    ControlGame::Coins = 9;
    StoreWorld w(data.path());
    w.boot();
    w.load("Levels");
    w.frames(2);
    EXPECT_EQ(contents(file), (Bytes{'b', 'a', 'd'}));
    ASSERT_EQ(w.warnings().size(), 1u);
    EXPECT_NE(w.warnings()[0].find("cannot be kept aside"), std::string::npos) << w.warnings()[0];
    // With the bad file gone, nothing is left to protect and the next frame may save. Coins must
    // still be 9: a file that vanishes now is not a first run, which would set it to 0.
    fs::remove(file);
    w.frames(1);
    EXPECT_EQ(onDisk(file)->Coins, 9);
}

// A save path that is a symlink keeps being one: the target gets the saves.
TEST_F(Store, SymlinkedSaveIsReadAndWrittenThroughToItsTarget) {
    fs::create_directory(data.file("real"));
    const std::string target = data.file("real/progress.dat");
    PLayerData inFile;
    inFile.Coins = 10;
    put(target, writeSaveRecord(inFile));
    // A relative link target is resolved from the link's own folder, not from the working
    // directory.
    fs::create_symlink("real/progress.dat", file);

    StoreWorld w(data.path());
    w.boot();
    w.load("Levels");
    w.frames(1);
    EXPECT_EQ(ControlGame::Coins, 10);
    ControlGame::Coins = 11;
    w.frames(1);
    // Renaming a new file onto the save path would replace the link itself, leaving the target at
    // 10. Both checks are needed to rule that out.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(onDisk(target)->Coins, 11);
    EXPECT_TRUE(w.warnings().empty());
}

TEST_F(Store, FolderAtTheTempNameDoesNotStopTheSaves) {
    // Something is inside the folder, so it can be neither overwritten by a file nor removed as an
    // empty one. The writer has to get by with another temp name.
    fs::create_directories(file + ".tmp/inside");
    StoreWorld w(data.path());
    w.boot();
    w.load("Levels");
    w.frames(1);
    ControlGame::Coins = 5;
    w.frames(1);
    EXPECT_EQ(onDisk(file)->Coins, 5);
    EXPECT_TRUE(fs::is_directory(file + ".tmp/inside")) << "not ours to remove";
    EXPECT_TRUE(w.warnings().empty());
    std::size_t files = 0;
    // The iterator does not descend into subfolders, and the ".tmp" folder is not a regular file,
    // so the save itself is the one entry counted.
    for (auto& e : fs::directory_iterator(data.path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1u) << "no temp file left behind";
}

// The file holds the current counters at the end of every frame; it is only
// rewritten when they changed or someone else touched the file.
TEST_F(Store, EveryFrameEndsWithTheCurrentCountersOnDiskWithoutRewritingAnUnchangedFile) {
    StoreWorld w(data.path());
    w.boot();
    w.load("Levels");
    w.frames(1);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // Replacing the file with a newly written one would change its inode number, so an equal
    // number after five frames means no such save took place.
    const ino_t first = st.st_ino;
    w.frames(5);
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_ino, first) << "unchanged counters leave the file as it is";

    // The cases run in order on the same store, each starting from the file the previous one left
    // repaired. They cover a changed counter, a missing file, a changed size, and changes that
    // leave the size as it was.
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"a counter changes", [] { ControlGame::Coins += 3; }},
        {"the file is removed", [&] { fs::remove(file); }},
        {"the file is cut short in place", [&] { fs::resize_file(file, 10); }},
        {"the file is replaced by other bytes of the same size",
         [&] {
             // The record differs from the counters in level5C alone, so its size is right and a
             // size check would not notice the change.
             PLayerData other = countersNow();
             other.level5C = 1;
             put(file, writeSaveRecord(other));
         }},
        {"the file is replaced by the same bytes", [&] {
             Bytes same = contents(file);
             fs::remove(file);
             put(file, same);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        // One frame has to be enough for both noticing the change and writing the file.
        w.frames(1);
        EXPECT_EQ(contents(file), writeSaveRecord(countersNow()));
    }
    EXPECT_TRUE(w.warnings().empty());
}

TEST_F(Store, UnwritableFolderSkipsTheDisplayWarnsOnceAndSavesAgainOnceItCan) {
    StoreWorld w(data.path());
    w.boot();
    w.load("Levels");
    w.frames(1);
    ASSERT_EQ(w.label(), "0");

    // A folder in the way of the file refuses every save, even for root.
    auto block = [&] {
        // The file must go first, as a folder cannot be created under a name that is in use.
        fs::remove(file);
        fs::create_directory(file);
    };
    // The writer's failures and successes show from the frame after its write.
    block();
    ControlGame::Coins = 5;
    w.frames(1);
    // Set after the first failing frame, because the store learns of the failure in the frame that
    // follows. From then on it must leave the label alone.
    w.setLabel("stale");
    w.frames(29);
    // A changed counter leads to another save attempt during the outage. It must neither add a
    // second warning nor update the label.
    ControlGame::Coins = 6;
    w.frames(30);
    EXPECT_EQ(w.label(), "stale");
    ASSERT_EQ(w.warnings().size(), 1u);
    EXPECT_NE(w.warnings()[0].find(file), std::string::npos) << w.warnings()[0];
    // Failed attempts must clean up after themselves; the process id is part of the temp file's
    // name.
    EXPECT_FALSE(fs::exists(file + ".tmp." + std::to_string(::getpid())));

    // The blocking folder is empty, so this call can remove it.
    fs::remove(file);
    // Two frames are needed: the first writes the file, and the second learns of the success and
    // shows the coins again.
    w.frames(2);
    EXPECT_EQ(w.label(), "6");
    ASSERT_TRUE(onDisk(file));
    EXPECT_EQ(onDisk(file)->Coins, 6);
    EXPECT_EQ(w.warnings().size(), 1u);

    // Once a save has succeeded, the next failure is reported again.
    block();
    w.frames(10);
    EXPECT_EQ(w.warnings().size(), 2u);
}

TEST_F(Store, SecondStoreRemovesItselfBeforeLoadingAnything) {
    // The first store can come from boot or from the Home scene itself. In both cases, loading
    // Home brings in another one that has to give way.
    for (bool booted : {true, false}) {
        SCOPED_TRACE(booted ? "store made at boot" : "store placed in the scene");
        TempDir dir;
        PLayerData inFile;
        inFile.Coins = 10;
        put(dir.file("PlayerData.dat"), writeSaveRecord(inFile));
        // The file's 10 must come from loading, not from a counter left over by the previous
        // round.
        resetCounters();

        StoreWorld w(dir.path());
        if (booted) w.boot();
        w.load("Home");
        w.frames(1);
        ASSERT_EQ(w.stores().size(), 1u);
        ControlGame* first = w.stores()[0];
        EXPECT_EQ(ControlGame::Coins, 10);

        // Had a new copy loaded the file, Coins would be 10 again.
        ControlGame::Coins = 77;
        // Home is loaded twice more, as each load brings a new store into the scene. Comparing the
        // pointer, not just the count, shows that the first one is the survivor.
        for (int i = 0; i < 2; ++i) {
            w->loadScene("Home");
            w.frames(3);
            EXPECT_EQ(w.stores(), std::vector<ControlGame*>{first});
        }
        EXPECT_EQ(ControlGame::Coins, 77);
        // The file has to follow the surviving counters too: 77, not the 10 it began with.
        EXPECT_EQ(onDisk(dir.file("PlayerData.dat"))->Coins, 77);
    }
}

TEST_F(Store, SurvivesSceneLoadsAndShowsCoinsOnlyOnMapScenes) {
    const struct {
        const char* scene;
        const char* label;  // what the fixture's label shows afterwards
        bool bound;         // CoinsText refers to a HUD text
    } cases[] = {
        {"Levels", "321", true},            // the map scene of island 1
        {"LevelsB", "<no label>", false},   // a map scene without an object tagged "text"
        {"LevelsC", "<no label>", false},   // tagged "text" but without a HUD text
        {"Field", "as authored", false},    // not a map scene
    };
    StoreWorld w(data.path());
    w.boot();
    w.load("Home");
    w.frames(1);
    ControlGame::Coins = 321;
    ControlGame* store = w.stores().at(0);
    for (auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Clearing the reference makes sure that a bound label was found in this scene and not
        // carried over from the one before.
        store->CoinsText = {};
        w->loadScene(c.scene);
        // The extra frame gives the save time to succeed and be noticed, since the label is
        // updated only after that.
        w.frames(2);
        EXPECT_EQ(w.stores(), std::vector<ControlGame*>{store});
        EXPECT_EQ(w.label(), c.label);
        EXPECT_EQ(static_cast<bool>(store->CoinsText), c.bound);
        // Saving goes on in every scene, including those where no coins are shown.
        EXPECT_EQ(onDisk(file)->Coins, 321);
    }
}

TEST(StoreCoins, AddingCoinsStopsAtTheLargest32BitValue) {
    // INT32_MAX - 10 plus 35 would pass the limit by 25 and has to stop at INT32_MAX. The last row
    // checks the lower end: INT32_MIN + 1 minus 5 stops at INT32_MIN. Ordinary sums, negative ones
    // included, are untouched.
    const struct {
        int32_t before, added, after;
    } cases[] = {
        {0, 35, 35},
        {INT32_MAX - 35, 35, INT32_MAX},
        {INT32_MAX - 10, 35, INT32_MAX},
        {INT32_MAX, INT32_MAX, INT32_MAX},
        {100, -30, 70},
        {INT32_MIN + 1, -5, INT32_MIN},
    };
    for (auto& c : cases) {
        ControlGame::Coins = c.before;
        ControlGame::AddCoins(c.added);
        EXPECT_EQ(ControlGame::Coins, c.after) << c.before << " + " << c.added;
    }
    // This test runs without the fixture, so it clears the shared counter itself.
    ControlGame::Coins = 0;
}

TEST_F(Store, TraceLinesCarryCoinsOpenLevelsAndBeatenBosses) {
    StoreWorld w(data.path());
    w.boot();
    w.load("Field");
    w.frames(1);
    ControlGame::Coins = 12;
    ControlGame::level2 = 1;
    ControlGame::level5B = 1;
    ControlGame::level9C = 1;
    ControlGame::bossDead2 = 1;

    engine::TraceRow row = w->traceRow();
    // The row's pairs are copied into a map for lookup by key. Its [] operator inserts an entry
    // for a missing key, so absence is tested with count().
    std::map<std::string, engine::TraceRow::Value> got(row.values.begin(), row.values.end());
    EXPECT_EQ(got["coins"], engine::TraceRow::Value{int64_t{12}});
    // Open levels share one string, in order of island and then number, and closed ones are left
    // out.
    EXPECT_EQ(got["levels"], engine::TraceRow::Value{std::string("level2=1,level5B=1,level9C=1")});
    EXPECT_EQ(got["bossDead2"], engine::TraceRow::Value{int64_t{1}});
    // A boss that is not beaten has no entry at all, not an entry of 0.
    EXPECT_EQ(got.count("bossDead1"), 0u);
}

TEST_F(Store, FlushSavesAtOnceButNeverBeforeTheStoreHasLoaded) {
    PLayerData inFile;
    inFile.Coins = 10;
    put(file, writeSaveRecord(inFile));

    StoreWorld w(data.path());
    w.boot();
    w.load("Field");
    // Loading the scene does not read the file yet; that happens in the first frame. A flush in
    // between has to leave the disk alone.
    w->flush();  // counters are still 0 here: writing them would lose the file
    EXPECT_EQ(onDisk(file)->Coins, 10);

    w.frames(1);
    ControlGame::Coins = 11;
    // No frame runs between this call and the check, so the save must be finished when flush()
    // returns.
    w->flush();
    EXPECT_EQ(onDisk(file)->Coins, 11);
}

}  // namespace
