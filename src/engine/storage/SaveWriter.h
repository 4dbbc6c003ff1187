#pragma once
// Writes one file's successive contents on a thread of its own, so that no
// frame waits for the disk. Each write goes through Storage::replaceFile (a
// temp file renamed over the old one), one after the other in the order
// handed, so the file is always a whole earlier content or the newest one. A
// content handed while an older one still waits replaces it. Where there are
// no threads (a browser page built without them), every call works at once.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/Storage.h"

namespace engine {

class SaveWriter {
public:
    SaveWriter(const Storage& storage, std::string path);
    ~SaveWriter();  // writes what still waits, then stops
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Hands new contents. `durable` flushes them to the disk as well.
    void write(std::vector<uint8_t> bytes, bool durable);

    // Asks for the file to be looked at soon: if it is no longer what was
    // last written (removed, cut short, replaced by someone else), or that
    // write failed, the last contents are written again. Usually costs the
    // caller no system call: the writer looks at most once per kCheckPeriod.
    void check();
    static constexpr int kCheckPeriodMs = 20;

    // Waits until everything handed is written and a wanted look is done.
    void finish();

    // How the latest finished write went.
    struct Outcome {
        uint64_t writes = 0;  // finished writes, failed ones too
        bool failed = false;
        std::string error;
    };
    Outcome outcome() const;
    bool failing() const { return failing_.load(std::memory_order_relaxed); }

private:
    struct Job {
        std::vector<uint8_t> bytes;
        bool durable = false;
    };
    void run();
    // Both run on the worker (or the caller without threads), mutex_ not held.
    void writeNow(const Job& job);
    void checkNow();
    bool lookWanted() const;  // with mutex_ held

    const Storage& storage_;
    const std::string path_;

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Job> waiting_;
    bool busy_ = false, stopping_ = false;
    int finishing_ = 0;
    Outcome outcome_;
    std::atomic<bool> checkWanted_{false}, sleeping_{false}, failing_{false};

    // The worker's own: the last contents, whether they are on disk, and the file they made.
    std::optional<Job> last_;
    bool lastOk_ = false;
    std::optional<Storage::Identity> file_;

    std::thread thread_;  // last: starts once the rest is set up
};

}  // namespace engine
