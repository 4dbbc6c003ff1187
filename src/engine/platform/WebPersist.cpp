// The browser's side of Persist.h: the page's store (app/web/store.js) keeps
// the folder, which lives in the page's memory files meanwhile.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/Persist.h"

namespace engine::platform {

void openPersistentFolder(const std::string& dir, volatile int* ready) {
    EM_ASM({ Module.tiStore.open(UTF8ToString($0), function() { HEAP32[$1 >> 2] = 1; }); }, dir.c_str(), ready);
}

void filesChanged() {
    EM_ASM({ Module.tiStore.changed(); });
}

}  // namespace engine::platform
#endif
