/*
 * Claims a data folder through a non-blocking exclusive flock on a file inside it, telling a lock
 * held elsewhere from one that cannot be taken.
 */
#include "engine/platform/FolderLock.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#endif

namespace engine::platform {

#ifdef __EMSCRIPTEN__
FolderClaim claimDataFolder(const std::string&, std::string*) { return FolderClaim::Ours; }
#else
FolderClaim claimDataFolder(const std::string& dir, std::string* why) {
    const std::string path = dir + "/" + kFolderLockName;
    // Kept open, and so locked, until the process ends; not handed to children.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        if (why) *why = "cannot open " + path + ": " + std::system_category().message(errno);
        return FolderClaim::Unchecked;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close() below may change errno before it is tested and put into the
        // message.
        int err = errno;
        if (err == EINTR) continue;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            if (why) *why = "another game is using the data folder " + dir;
            return FolderClaim::InUse;
        }
        if (why) *why = "cannot lock " + path + ": " + std::system_category().message(err);
        return FolderClaim::Unchecked;
    }
    // fd stays open here, so a second call for the same folder, even from this process, gets
    // InUse: flock counts each open() as a separate holder.
    return FolderClaim::Ours;
}
#endif

}  // namespace engine::platform
