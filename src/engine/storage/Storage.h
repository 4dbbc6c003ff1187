#pragma once
// Files in the per-user data folder. Paths given to the methods are full
// paths; the store builds them from persistentDataPath(). Failures are
// returned, never thrown: a failed save is simply tried again next frame.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Storage {
public:
    // `dataDir` is an existing folder; a trailing separator is dropped.
    explicit Storage(std::string dataDir);

    // The --data-dir value if not empty, else $THREE_ISLES_DATA_DIR if set
    // and not empty, else the platform's per-user folder for the game. The
    // folder is created when missing. Throws std::runtime_error when no
    // folder can be had.
    static std::string resolveDataDir(const std::string& cliOverride);

    // No trailing separator: the save path is this + "/PlayerData.dat".
    const std::string& persistentDataPath() const { return dataDir_; }

    bool exists(const std::string& path) const;

    // A save record is under 1 KB; nothing past this is ever read.
    static constexpr std::size_t kReadLimit = 16 * 1024;

    // The file's first `limit` bytes, or nothing with a message in *error (if
    // given). Only a regular file is read (through symlinks): a FIFO, device
    // or folder is refused without waiting on it.
    std::optional<std::vector<uint8_t>> readAll(const std::string& path, std::string* error,
                                                std::size_t limit = kReadLimit) const;

    // Writes a temp file beside the file and renames it over it, so a reader
    // sees the old file or the new one, never a cut-short one. A symlink at
    // `path` is followed and its target replaced, so the link stays. The temp
    // is path + ".tmp." + the process id, or a fresh unique name when something
    // else sits there.
    // `durable` also flushes the file before the rename and the folder after
    // it, which survives a power cut but costs a disk flush. On failure the
    // temp file is removed, an existing file at `path` is left as it was, and
    // *error names the file and the system's reason.
    bool replaceFile(const std::string& path, std::span<const uint8_t> bytes, bool durable,
                     std::string* error) const;

    bool renameFile(const std::string& from, const std::string& to, std::string* error) const;

    // Renames `path` to path + suffix, or path + suffix + ".2", ".3", ... when
    // that is taken, never over an existing file. Gives the name used.
    static constexpr int kMaxKeptCopies = 1000;
    std::optional<std::string> moveAside(const std::string& path, const std::string& suffix,
                                         std::string* error) const;

    // What one stat tells of a file, to see whether someone else changed it.
    struct Identity {
        uint64_t device = 0, inode = 0, size = 0;
        int64_t modified = 0, changed = 0;  // nanoseconds
        bool operator==(const Identity&) const = default;
    };
    std::optional<Identity> identity(const std::string& path) const;

private:
    std::string dataDir_;
};

}  // namespace engine
