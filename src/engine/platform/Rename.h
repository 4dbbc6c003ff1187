#pragma once
// A rename that fails with EEXIST rather than replace `to`. A browser page's
// file system has no such call: there it fails with EINVAL, as on a Linux file
// system without it, and the caller looks first (a page has one thread and no
// other process to race with).
#include <fcntl.h>

#include <cerrno>
#include <cstdio>

namespace engine::platform {

inline int renameNoReplace(const char* from, const char* to) {
#ifdef __EMSCRIPTEN__
    (void)from, (void)to;
    errno = EINVAL;
    return -1;
#else
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#endif
}

}  // namespace engine::platform
