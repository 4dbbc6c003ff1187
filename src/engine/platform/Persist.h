#pragma once
// Keeping the data folder across runs where the platform does not do it by
// itself. A browser page holds its files in memory: the folder is copied in
// from the browser's own store (IndexedDB) at the start and back after every
// change. On a desktop the files are already on disk and these do nothing.
#include <string>

namespace engine::platform {

#ifdef __EMSCRIPTEN__
// Reads the folder `dir` back from the browser's store; *ready turns non-zero
// once the files are there (the run must not read them before), or once it
// is plain that they cannot be kept (the player is told).
void openPersistentFolder(const std::string& dir, volatile int* ready);
// Copies the folder back to the browser store (after a save or a rename).
void filesChanged();
#else
inline void filesChanged() {}
#endif

}  // namespace engine::platform
