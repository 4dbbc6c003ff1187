// The save writer's thread: contents handed in quick succession end on disk
// newest last, a failed write is reported and tried again, and going away
// writes what still waits.
#include "engine/storage/SaveWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// A missing file reads as no bytes, which can never equal numbered(n), since that holds at least
// 400.
Bytes contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Length and fill both depend on n, so a stale or mixed file shows up: numbered(200) is 404 bytes
// of value 200. Up to 255 no two fills are alike.
Bytes numbered(int n) { return Bytes(400 + n % 7, static_cast<uint8_t>(n)); }

TEST(SaveWriter, ManyContentsHandedAtOnceLeaveTheNewestAndOneFile) {
    TempDir dir;
    engine::Storage storage(dir.path());
    const std::string file = dir.file("PlayerData.dat");
    engine::SaveWriter writer(storage, file);
    // Every tenth call passes true, the last one included, so both settings of the flag mix in one
    // run.
    for (int n = 1; n <= 200; ++n) writer.write(numbered(n), n % 10 == 0);
    writer.finish();
    EXPECT_EQ(contents(file), numbered(200));
    EXPECT_FALSE(writer.outcome().failed);
    // Only a lower bound: the test does not fix how many of the 200 contents reach the disk, just
    // that the last one does.
    EXPECT_GE(writer.outcome().writes, 1u);
    std::size_t files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1u) << "no temp file left behind";
}

TEST(SaveWriter, GoingAwayWritesWhatStillWaits) {
    TempDir dir;
    engine::Storage storage(dir.path());
    const std::string file = dir.file("PlayerData.dat");
    {
        // The inner scope destroys the writer before the file is read. There is no finish() here,
        // so the destructor has to see to the waiting contents.
        engine::SaveWriter writer(storage, file);
        writer.write(numbered(1), true);
        writer.write(numbered(2), false);
    }
    EXPECT_EQ(contents(file), numbered(2));
}

TEST(SaveWriter, FailureIsReportedAndTheLastContentsWrittenOnceTheWayIsFree) {
    TempDir dir;
    engine::Storage storage(dir.path());
    const std::string file = dir.file("PlayerData.dat");
    fs::create_directory(file);  // in the way, even for root
    engine::SaveWriter writer(storage, file);
    writer.write(numbered(3), true);
    writer.finish();
    EXPECT_TRUE(writer.failing());
    EXPECT_NE(writer.outcome().error.find(file), std::string::npos) << writer.outcome().error;

    fs::remove(file);
    // No contents are passed again, so numbered(3) must come from what the writer kept after its
    // failed attempt.
    writer.check();
    writer.finish();
    EXPECT_FALSE(writer.failing());
    EXPECT_EQ(contents(file), numbered(3));
}

TEST(SaveWriter, LookingFindsAFileChangedBySomeoneElseAndPutsItBack) {
    TempDir dir;
    engine::Storage storage(dir.path());
    const std::string file = dir.file("PlayerData.dat");
    engine::SaveWriter writer(storage, file);
    writer.write(numbered(4), false);
    writer.finish();
    // Read after finish(), so the first write is already counted and a later difference can only
    // come from check().
    const auto before = writer.outcome().writes;
    writer.check();  // nothing changed: no write
    writer.finish();
    EXPECT_EQ(writer.outcome().writes, before);

    fs::remove(file);
    writer.check();
    writer.finish();
    EXPECT_EQ(contents(file), numbered(4));
}

}  // namespace
