/*
 * Reads, replaces and renames files through POSIX calls, and picks the data folder at startup.
 * Replacing a file goes through a temporary neighbour: write, optional flush, close, rename,
 * optional folder flush, and that order keeps a half-written file from ever taking the final name.
 * File failures pass through one helper that builds the message and yields false, while choosing
 * the folder throws instead.
 */
#include "engine/Storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

// Stops at one character so that the root "/" stays itself instead of becoming empty.
std::string withoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// "/a/b.dat" gives "/a", "/b.dat" gives "/", and a bare "b.dat" gives ".", the current folder.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Always returns false, so a caller can report and fail in one statement. `err` is passed in
// because later calls may change errno.
bool report(std::string* error, const std::string& what, const std::string& path, int err) {
    if (error) *error = what + " " + path + ": " + std::system_category().message(err);
    return false;
}

// Owns a descriptor, so that every early return closes what it opened.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    int close() {
        int r = fd_ >= 0 ? ::close(fd_) : 0;
        // Forgetting the descriptor makes a second close, such as the destructor's, do nothing and
        // return 0.
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // A write may accept only part of the data: if 3000 of 5000 bytes go out, the loop
        // continues with the last 2000.
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes a rename in the folder survive a power cut.
bool syncFolder(const std::string& folder, std::string* error) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.ok()) return report(error, "cannot open folder", folder, errno);
    if (::fsync(dir.get()) != 0) return report(error, "cannot flush folder", folder, errno);
    return true;
}

}  // namespace

Storage::Storage(std::string dataDir) : dataDir_(withoutTrailingSeparator(std::move(dataDir))) {}

std::string Storage::resolveDataDir(const std::string& cliOverride) {
    std::string dir = cliOverride;
    // An empty variable leaves `dir` empty, so the per-user folder is still tried next.
    if (const char* env = std::getenv("THREE_ISLES_DATA_DIR"); dir.empty() && env) dir = env;
    if (dir.empty()) {
        char* pref = SDL_GetPrefPath("ThreeIsles", "ThreeIsles");
        if (!pref) throw std::runtime_error(std::string("no per-user data folder: ") + SDL_GetError());
        dir = pref;
        SDL_free(pref);
    }
    dir = withoutTrailingSeparator(dir);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw std::runtime_error("cannot create data folder " + dir + ": " + ec.message());
    return dir;
}

bool Storage::exists(const std::string& path) const {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::vector<uint8_t>> Storage::readAll(const std::string& path, std::string* error) const {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.ok()) {
        report(error, "cannot open", path, errno);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    for (;;) {
        ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            report(error, "cannot read", path, errno);
            return std::nullopt;
        }
        // Zero means end of file, so an empty file gives an empty vector rather than nullopt.
        if (n == 0) return bytes;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
}

bool Storage::replaceFile(const std::string& path, std::span<const uint8_t> bytes, bool durable,
                          std::string* error) const {
    const std::string temp = path + ".tmp";
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.ok()) return report(error, "cannot create", temp, errno);

    auto abandon = [&](const std::string& what, const std::string& file) {
        // Saved first, since the close and unlink below can overwrite errno and lose the real
        // reason.
        int err = errno;
        fd.close();
        ::unlink(temp.c_str());
        return report(error, what, file, err);
    };
    if (!writeAll(fd.get(), bytes)) return abandon("cannot write", temp);
    if (durable && ::fsync(fd.get()) != 0) return abandon("cannot flush", temp);
    // Closed by hand because a close can report a late write error, which the destructor would
    // discard; this must pass before the rename.
    if (fd.close() != 0) return abandon("cannot close", temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon("cannot rename " + temp + " to", path);
    // The rename changes the folder's entry, not the file's contents, so a durable save flushes
    // the folder separately.
    return !durable || syncFolder(folderOf(path), error);
}

bool Storage::renameFile(const std::string& from, const std::string& to, std::string* error) const {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    return report(error, "cannot rename " + from + " to", to, errno);
}

}  // namespace engine
