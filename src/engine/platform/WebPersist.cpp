// The browser's side of Persist.h: the data folder is an IDBFS mount.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/Persist.h"

namespace engine::platform {

void openPersistentFolder(const std::string& dir, volatile int* ready) {
    EM_ASM(
        {
            var dir = UTF8ToString($0);
            FS.mkdirTree(dir);
            FS.mount(IDBFS, {}, dir);
            FS.syncfs(true, function(err) {
                if (err) console.error("three-isles: the saved files could not be read back: " + err);
                HEAP32[$1 >> 2] = 1;
            });
        },
        dir.c_str(), ready);
}

// One copy at a time; a change during a copy asks for one more after it, so
// the store always ends with the last save.
void filesChanged() {
    EM_ASM({
        if (Module.tiSyncing) {
            Module.tiSyncAgain = true;
            return;
        }
        Module.tiSyncing = true;
        (function sync() {
            FS.syncfs(false, function(err) {
                if (err) console.error("three-isles: the save could not be kept in the browser: " + err);
                if (Module.tiSyncAgain) {
                    Module.tiSyncAgain = false;
                    sync();
                } else {
                    Module.tiSyncing = false;
                }
            });
        })();
    });
}

}  // namespace engine::platform
#endif
