/*
 * Swaps whole files into place and reads them back through direct system calls, turning errno into
 * a message for the caller. A replacement resolves links first, fills a temp file beside the real
 * target, and renames it only after every write and the close have succeeded. Each successful
 * rename is followed by platform::filesChanged. The methods are const and share nothing but the
 * data folder name set at construction. Only resolveDataDir throws; the others report failure by
 * their result.
 */
#include "engine/storage/Storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/platform/Persist.h"
#include "engine/platform/Rename.h"

namespace engine {
namespace {

// Keeps a lone "/", so the root folder never becomes an empty path; "/data//" gives "/data".
std::string withoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The result can always be opened as a folder: "a/b.dat" gives "a", "/b.dat" gives "/" and a bare
// "b.dat" gives ".".
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Always false, so a failing caller can return it directly. The error number comes in by value
// because building the text may change errno.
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
        // Forgetting the number keeps the destructor from closing it again, when it might already
        // belong to another open file.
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
        // A write may take only part of the bytes; the rest goes round again.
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

// The file a chain of symlinks ends at (the path itself if it is none).
std::string followLinks(std::string path) {
    // The hop limit ends a loop of links, such as two that point at each other.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        // readlink cuts a long target without an error, so a completely filled buffer counts as
        // too small. The extra byte tells the cases apart: a 10-byte target gets 11 bytes, and n =
        // 10 passes. Some file systems give a link's size as 0, hence the 4096.
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return path;
        target.resize(static_cast<std::size_t>(n));
        // A relative target counts from the link's own folder: "/d/a" pointing to "b/c" leads to
        // "/d/b/c".
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    return path;
}

// Opens a new temp file for `target`: target + ".tmp" when that is free or a
// plain file of ours, else a unique name. O_NOFOLLOW and O_NONBLOCK keep a
// link, FIFO or folder left at the usual name from redirecting or blocking us.
int openTemp(const std::string& target, std::string& temp) {
    temp = target + ".tmp." + std::to_string(::getpid());  // two processes never share one
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd >= 0) {
        struct stat st {};
        // Emptied only after the check, not with O_TRUNC at the open, so leftovers of an earlier
        // temp file go but nothing other than a regular file is touched.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) == 0) return fd;
        ::close(fd);
    } else if (errno == EACCES || errno == EROFS || errno == ENOSPC) {
        return -1;  // the folder itself refuses; another name would not help
    }
    temp = target + ".tmp-XXXXXX";
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    // mkostemp creates the file for its owner alone; this gives it the same mode the usual name
    // asks for.
    if (fd >= 0) ::fchmod(fd, 0644);
    return fd;
}

}  // namespace

Storage::Storage(std::string dataDir) : dataDir_(withoutTrailingSeparator(std::move(dataDir))) {}

std::string Storage::resolveDataDir(const std::string& cliOverride) {
    std::string dir = cliOverride;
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
    // stat follows links, so a link whose target is gone counts as not existing.
    return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::vector<uint8_t>> Storage::readAll(const std::string& path, std::string* error,
                                                     std::size_t limit) const {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.ok()) {
        report(error, "cannot open", path, errno);
        return std::nullopt;
    }
    struct stat st {};
    // Looks at the open descriptor, not the path, so the file tested is the very one read below.
    if (::fstat(fd.get(), &st) != 0) {
        report(error, "cannot look at", path, errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        if (error) *error = path + " is not a regular file";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    while (bytes.size() < limit) {
        // Never asks for more than is left: with a limit of 5000 the first read gets at most 4096
        // bytes and the last ones share the remaining 904. A longer file is cut at the limit
        // without an error.
        ssize_t n = ::read(fd.get(), chunk, std::min(sizeof chunk, limit - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            report(error, "cannot read", path, errno);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

bool Storage::replaceFile(const std::string& path, std::span<const uint8_t> bytes, bool durable,
                          std::string* error) const {
    // The temp file goes beside the link's target, not beside the link, because rename cannot
    // cross file systems.
    const std::string target = followLinks(path);
    std::string temp;
    Fd fd(openTemp(target, temp));
    if (!fd.ok()) return report(error, "cannot create", temp, errno);

    auto abandon = [&](const std::string& what, const std::string& file) {
        // Saved first, since the close and unlink below may overwrite errno.
        int err = errno;
        fd.close();
        ::unlink(temp.c_str());
        return report(error, what, file, err);
    };
    if (!writeAll(fd.get(), bytes)) return abandon("cannot write", temp);
    // Must come before the rename, or a power cut could leave the new name on contents that never
    // reached the disk.
    if (durable && ::fsync(fd.get()) != 0) return abandon("cannot flush", temp);
    // Some file systems report a failed write only at close, so the old file is not replaced until
    // this succeeds.
    if (fd.close() != 0) return abandon("cannot close", temp);
    if (::rename(temp.c_str(), target.c_str()) != 0) return abandon("cannot rename " + temp + " to", target);
    platform::filesChanged();
    return !durable || syncFolder(folderOf(target), error);
}

// Unlike moveAside, this replaces a file already at the new name.
bool Storage::renameFile(const std::string& from, const std::string& to, std::string* error) const {
    if (::rename(from.c_str(), to.c_str()) == 0) {
        platform::filesChanged();
        return true;
    }
    return report(error, "cannot rename " + from + " to", to, errno);
}

std::optional<std::string> Storage::moveAside(const std::string& path, const std::string& suffix,
                                             std::string* error) const {
    // The first try is the bare suffix, the second adds ".2", and the last ".1000".
    for (int n = 1; n <= kMaxKeptCopies; ++n) {
        std::string to = path + suffix + (n == 1 ? "" : "." + std::to_string(n));
        // RENAME_NOREPLACE, so that two runs racing here cannot lose a copy.
        if (platform::renameNoReplace(path.c_str(), to.c_str()) == 0) {
            platform::filesChanged();
            return to;
        }
        if (errno == EEXIST) continue;
        if (errno == EINVAL) {  // a file system without it: look first
            struct stat st {};
            // lstat, so even a link that leads nowhere counts as a taken name.
            if (::lstat(to.c_str(), &st) == 0) continue;
            if (::rename(path.c_str(), to.c_str()) == 0) {
                platform::filesChanged();
                return to;
            }
        }
        report(error, "cannot rename " + path + " to", to, errno);
        return std::nullopt;
    }
    if (error) *error = "every name for keeping " + path + " aside is taken";
    return std::nullopt;
}

// Follows links, so a change to the target shows. Times become one number of nanoseconds: 2 s and
// 5 ns give 2000000005. Nothing comes back when the file is missing or cannot be looked at.
std::optional<Storage::Identity> Storage::identity(const std::string& path) const {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    auto ns = [](const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
    return Identity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                    static_cast<uint64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

}  // namespace engine
