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

    // The whole file, or nothing with a message in *error (if given).
    std::optional<std::vector<uint8_t>> readAll(const std::string& path, std::string* error) const;

    // Writes path + ".tmp" and renames it over `path`, so a reader sees the
    // old file or the new one, never a cut-short one. `durable` also flushes
    // the file before the rename and the folder after it, which survives a
    // power cut but costs a disk flush. On failure the temp file is removed,
    // an existing file at `path` is left as it was, and *error names the file
    // and the system's reason.
    bool replaceFile(const std::string& path, std::span<const uint8_t> bytes, bool durable,
                     std::string* error) const;

    bool renameFile(const std::string& from, const std::string& to, std::string* error) const;

private:
    std::string dataDir_;
};

}  // namespace engine
