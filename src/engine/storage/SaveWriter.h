#pragma once
// Writes one file's successive contents on a thread of its own, so that no
// frame waits for the disk. Each write goes through Storage::replaceFile (a
// temp file renamed over the old one), one after the other in the order
// handed, so the file is always a whole earlier content or the newest one. A
// content handed while an older one still waits replaces it. Where there are
// no threads (a browser page without them), every call writes at once.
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

    // Asks for the file to be looked at: if it is no longer what was last
    // written (removed, cut short, replaced), the last contents are written
    // again. Costs the caller no system call.
    void check();

    // Waits until everything handed is written; true when the last write worked.
    bool finish();

    // How the latest finished write went: whether it failed, and why.
    struct Outcome {
        uint64_t writes = 0;  // finished writes, failed ones too
        bool failed = false;
        std::string error;
    };
    Outcome outcome() const;

    bool threaded() const { return threaded_; }

private:
    struct Job {
        std::vector<uint8_t> bytes;
        bool durable = false;
    };
    void run();
    void writeNow(const Job& job);  // with mutex_ not held
    void checkNow();

    const Storage& storage_;
    const std::string path_;
    const bool threaded_;

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Job> waiting_;
    bool checkWanted_ = false, busy_ = false, stopping_ = false;
    Outcome outcome_;

    // The worker's own: what it wrote last and the file it made.
    std::vector<uint8_t> written_;
    std::optional<Storage::Identity> file_;

    std::thread thread_;  // last: starts once the rest is set up
};

}  // namespace engine
