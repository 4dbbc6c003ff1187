#pragma once
// One game per data folder. Two games saving into one folder would each put
// their own record back over the other's, and the last to stop would win; so
// the first game claims the folder for as long as it runs, and a second one
// is refused. On a desktop the claim is an advisory lock on a file in the
// folder, which the system drops when the process ends, however it ends: a
// crash never leaves the folder claimed. A browser page has no such lock
// between its tabs and claims the folder its own way (one tab saves at a time).
#include <string>

namespace engine::platform {

enum class FolderClaim {
    Ours,       // this process holds the folder until it ends
    InUse,      // another game holds it
    Unchecked,  // the folder cannot be locked (a file system without locks): played as before
};

// Claims `dir` for this process. *why says what went wrong for InUse and Unchecked.
FolderClaim claimDataFolder(const std::string& dir, std::string* why);

// The file in the folder that the claim locks.
inline constexpr const char* kFolderLockName = "PlayerData.lock";

}  // namespace engine::platform
