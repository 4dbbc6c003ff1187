/*
 * Runs engine::Storage against real files in a temporary folder: replacing, reading, moving aside,
 * renaming and choosing the data folder. Tests on the shared fixture each get their own folder and
 * Storage, and many first lay down a known file with putOld(). Failures are checked by the
 * returned value and by the text left in the error string. The environment belongs to the whole
 * process, so the data folder test changes it only through EnvVar objects.
 */
#include "engine/storage/Storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Sets or clears an environment variable for one test and puts it back.
class EnvVar {
public:
    // A null value unsets the variable. The old value is copied, because setenv may invalidate
    // what getenv returned.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // Objects for the same variable may be stacked: they are destroyed in reverse order, so each
    // puts back what it found and the outermost restores the original.
    ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

class StorageTest : public testing::Test {
protected:
    // Must stay the first member: storage and file are initialised from it.
    TempDir dir;
    engine::Storage storage{dir.path()};
    std::string file = dir.file("PlayerData.dat");
    // Differs from newBytes in both length and fill, so a partly replaced file equals neither.
    const Bytes oldBytes = Bytes(500, 0xAA);
    const Bytes newBytes = Bytes(487, 0x55);

    // A failed ASSERT here leaves only this helper; the calling test carries on.
    void putOld() {
        std::string error;
        ASSERT_TRUE(storage.replaceFile(file, oldBytes, false, &error)) << error;
    }

    // A refused replace keeps the old file and names the file and the reason.
    void expectRefused(const std::string& named, const std::string& reason) {
        std::string error;
        EXPECT_FALSE(storage.replaceFile(file, newBytes, true, &error));
        EXPECT_NE(error.find(named), std::string::npos) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
};

TEST_F(StorageTest, ReplaceFileSwapsInTheNewBytesAndLeavesNoTemp) {
    for (bool durable : {false, true}) {
        SCOPED_TRACE(durable);
        // Clears the previous round's file, so in both rounds the first replace creates the file
        // and the second overwrites one.
        fs::remove(file);
        std::string error;
        ASSERT_TRUE(storage.replaceFile(file, oldBytes, durable, &error)) << error;
        ASSERT_TRUE(storage.replaceFile(file, newBytes, durable, &error)) << error;
        EXPECT_EQ(storage.readAll(file, &error), newBytes);
        EXPECT_FALSE(storage.exists(file + ".tmp." + std::to_string(::getpid())));
        // Counting the entries also catches a leftover under some other name than the one checked
        // above.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
    }
}

TEST_F(StorageTest, ReadOnlyFolderKeepsTheOldFile) {
    putOld();
    ::chmod(dir.path().c_str(), 0555);
    // Root ignores the permission bits, so the refusal could not be provoked and the test is
    // skipped.
    if (::access(dir.path().c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes into read-only folders";
    expectRefused(file + ".tmp." + std::to_string(::getpid()), "Permission denied");
    EXPECT_EQ(storage.readAll(file, nullptr), oldBytes);
}

// Unlike permissions, this failure stops root too.
TEST_F(StorageTest, FailedRenameRemovesTheTemp) {
    // A folder now holds the target's name, and a file cannot be renamed over a folder. The inner
    // folder also shows afterwards that nothing was cleared away to make room.
    fs::create_directories(file + "/inside");
    expectRefused(file, "Is a directory");
    EXPECT_FALSE(storage.exists(file + ".tmp." + std::to_string(::getpid())));
    EXPECT_TRUE(fs::is_directory(file + "/inside"));
}

TEST_F(StorageTest, ReadAllReadsOnlyARegularFileAndOnlyItsStart) {
    std::string error;
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
    EXPECT_EQ(storage.readAll(dir.file("fifo"), &error), std::nullopt);  // returns at once: no writer is waited for
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // This device never reaches an end, so it has to be refused by its kind and not by reading it.
    EXPECT_EQ(storage.readAll("/dev/zero", &error), std::nullopt);
    EXPECT_EQ(storage.readAll(dir.path(), &error), std::nullopt);

    // Three times the limit: the read succeeds and is cut to kReadLimit bytes instead of being
    // refused.
    Bytes big(engine::Storage::kReadLimit * 3, 7);
    ASSERT_TRUE(storage.replaceFile(file, big, false, &error)) << error;
    auto read = storage.readAll(file, &error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), engine::Storage::kReadLimit);
}

TEST_F(StorageTest, MoveAsideNeverReplacesAnEarlierCopy) {
    std::string error;
    for (int n = 1; n <= 3; ++n) {
        // Each move takes the file away, so it is laid down again. The copies end in .unreadable,
        // .unreadable.2 and .unreadable.3.
        putOld();
        auto kept = storage.moveAside(file, ".unreadable", &error);
        ASSERT_TRUE(kept) << error;
        EXPECT_EQ(*kept, file + ".unreadable" + (n == 1 ? "" : "." + std::to_string(n)));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 3);
    EXPECT_FALSE(storage.moveAside(file, ".unreadable", &error));  // nothing there to move
    EXPECT_NE(error.find(file), std::string::npos) << error;
}

TEST_F(StorageTest, ReadAllReportsWhatIsMissing) {
    std::string error;
    EXPECT_EQ(storage.readAll(dir.file("none.dat"), &error), std::nullopt);
    EXPECT_NE(error.find(dir.file("none.dat")), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    EXPECT_FALSE(storage.exists(dir.file("none.dat")));
}

TEST_F(StorageTest, RenameFileMovesOrSaysWhy) {
    putOld();
    std::string error;
    ASSERT_TRUE(storage.renameFile(file, dir.file("moved.dat"), &error)) << error;
    EXPECT_FALSE(storage.exists(file));
    EXPECT_EQ(storage.readAll(dir.file("moved.dat"), &error), oldBytes);
    // The first rename took the source away, so the second has nothing to move and must name it.
    EXPECT_FALSE(storage.renameFile(file, dir.file("again.dat"), &error));
    EXPECT_NE(error.find(file), std::string::npos) << error;
}

TEST_F(StorageTest, DataPathHasNoTrailingSeparator) {
    EXPECT_EQ(engine::Storage(dir.path() + "/").persistentDataPath(), dir.path());
    EXPECT_EQ(engine::Storage(dir.path() + "//").persistentDataPath(), dir.path());
}

TEST_F(StorageTest, DataDirComesFromTheCommandLineThenTheEnvironmentThenThePlatform) {
    EnvVar env("THREE_ISLES_DATA_DIR", dir.file("env").c_str());
    EnvVar xdg("XDG_DATA_HOME", dir.file("xdg").c_str());

    // Both variables are set here, so this shows that the argument wins. The missing parent folder
    // is made too, and the trailing slash is dropped.
    EXPECT_EQ(engine::Storage::resolveDataDir(dir.file("cli/deeper/")), dir.file("cli/deeper"));
    EXPECT_TRUE(fs::is_directory(dir.file("cli/deeper")));

    EXPECT_EQ(engine::Storage::resolveDataDir(""), dir.file("env"));
    EXPECT_TRUE(fs::is_directory(dir.file("env")));

    // Hides the value set by env until the test ends; XDG_DATA_HOME stays set, so the platform's
    // choice lands in the temporary folder.
    EnvVar unset("THREE_ISLES_DATA_DIR", nullptr);
    std::string platform = engine::Storage::resolveDataDir("");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(platform.rfind(dir.file("xdg/"), 0), 0u) << platform;
    EXPECT_NE(platform.back(), '/');
    EXPECT_TRUE(fs::is_directory(platform));
}

TEST_F(StorageTest, DataDirThatIsAFileIsRefused) {
    // Puts a regular file at the path, so no folder can be made or used there.
    putOld();
    EXPECT_THROW(engine::Storage::resolveDataDir(file), std::runtime_error);
}

}  // namespace
