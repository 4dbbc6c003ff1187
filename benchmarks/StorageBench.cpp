// What a save costs each frame: the store rewrites its ~500-byte record 50
// times a second. BM_BareWriteRename is the floor for a write-and-rename.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "../tests/engine/TempDir.h"
#include "engine/storage/Storage.h"

namespace {

// The bytes stay the same on each pass, so from the second save on the file already holds them.
const std::vector<uint8_t> kRecord(500, 0x5A);

// The folder and storage are made once, outside the loop, leaving only replaceFile timed. A failed
// save ends the benchmark with its error.
void replaceLoop(benchmark::State& state, bool durable) {
    TempDir dir;
    engine::Storage storage(dir.path());
    const std::string file = dir.file("PlayerData.dat");
    std::string error;
    for (auto _ : state) {
        if (!storage.replaceFile(file, kRecord, durable, &error)) return state.SkipWithError(error.c_str());
    }
}

void BM_SaveUnchanged(benchmark::State& state) { replaceLoop(state, false); }
void BM_SaveFlushed(benchmark::State& state) { replaceLoop(state, true); }

// Writes beside the target, then renames over it, with no flush to disk in between.
void BM_BareWriteRename(benchmark::State& state) {
    TempDir dir;
    const std::string file = dir.file("PlayerData.dat");
    const std::string temp = file + ".tmp";
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool ok = fd >= 0 && ::write(fd, kRecord.data(), kRecord.size()) == ssize_t(kRecord.size());
        // The close comes before the test of ok, so the descriptor is released even after a short
        // write.
        ok = (fd >= 0 && ::close(fd) == 0) && ok;
        if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) return state.SkipWithError("write or rename failed");
    }
}

}  // namespace

BENCHMARK(BM_SaveUnchanged);
BENCHMARK(BM_BareWriteRename);
BENCHMARK(BM_SaveFlushed);
