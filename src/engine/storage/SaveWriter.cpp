/*
 * Keeps one file at the content last handed in, on a thread of its own where threads exist and
 * directly in the caller where not. write() leaves a job and check() sets a flag; run() picks up
 * both, does the disk work unlocked and reports through outcome(). finish() blocks until neither
 * is left.
 */
#include "engine/storage/SaveWriter.h"

#include <chrono>

namespace engine {

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
}  // namespace

SaveWriter::SaveWriter(const Storage& storage, std::string path) : storage_(storage), path_(std::move(path)) {
    // Started in the body, when every member is already built.
    if constexpr (kThreads) thread_ = std::thread([this] { run(); });
}

SaveWriter::~SaveWriter() {
    // A job still waiting is written before the thread ends, so joining can take as long as that
    // write.
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveWriter::write(std::vector<uint8_t> bytes, bool durable) {
    if constexpr (!kThreads) {
        writeNow(Job{std::move(bytes), durable});
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // An older content that still waits is never written; its flush carries over.
        durable = durable || (waiting_ && waiting_->durable);
        waiting_ = Job{std::move(bytes), durable};
    }
    wake_.notify_one();
}

void SaveWriter::check() {
    if constexpr (!kThreads) {
        checkNow();
        return;
    }
    // Only a writer asleep without a timeout needs waking; one that waits
    // for its next look sees the flag by itself.
    if (!checkWanted_.exchange(true) && sleeping_.load()) {
        std::lock_guard lock(mutex_);
        wake_.notify_one();
    }
}

// A caller in finish() makes a wanted check run at once instead of after the period.
bool SaveWriter::lookWanted() const { return finishing_ > 0 && checkWanted_.load(); }

void SaveWriter::finish() {
    if constexpr (!kThreads) return;
    std::unique_lock lock(mutex_);
    ++finishing_;
    wake_.notify_one();
    idle_.wait(lock, [&] { return !waiting_ && !busy_ && !checkWanted_.load(); });
    --finishing_;
}

SaveWriter::Outcome SaveWriter::outcome() const {
    std::lock_guard lock(mutex_);
    return outcome_;
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        bool looked = false;
        while (!waiting_ && !stopping_ && !lookWanted() && !looked) {
            if (checkWanted_.load()) {
                // Only a full period without a wake-up counts as time to look. After any other
                // wake the loop tests its conditions again.
                looked = wake_.wait_for(lock, std::chrono::milliseconds(kCheckPeriodMs)) == std::cv_status::timeout;
                continue;
            }
            sleeping_ = true;
            // The flag is read again after `sleeping_` is set, while check() sets the flag before
            // it reads `sleeping_`. One side thus sees the other, and no check is slept through.
            if (!checkWanted_.load()) wake_.wait(lock);
            sleeping_ = false;
        }
        if (stopping_ && !waiting_) return;
        std::optional<Job> job = std::move(waiting_);
        waiting_.reset();
        // A job covers a check wanted at the same time, since it replaces the file anyway.
        bool check = checkWanted_.exchange(false);
        busy_ = true;
        lock.unlock();
        if (job) writeNow(*job);
        else if (check) checkNow();
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

void SaveWriter::writeNow(const Job& job) {
    std::string error;
    lastOk_ = storage_.replaceFile(path_, job.bytes, job.durable, &error);
    file_ = lastOk_ ? storage_.identity(path_) : std::nullopt;
    last_ = job;
    failing_ = !lastOk_;
    // Locked only after the disk work, so outcome() does not wait for it.
    std::lock_guard lock(mutex_);
    ++outcome_.writes;
    outcome_.failed = !lastOk_;
    outcome_.error = std::move(error);
}

void SaveWriter::checkNow() {
    if (!last_) return;
    // A failed write leaves no identity, so the next check tries it again.
    if (lastOk_ && file_ && storage_.identity(path_) == file_) return;
    // Someone else's change is undone with the same bytes; they were flushed
    // when first written, so this copy needs no flush of its own.
    Job again = *last_;
    // After a failure the flush is still owed.
    again.durable = again.durable && !lastOk_;
    writeNow(again);
}

}  // namespace engine
