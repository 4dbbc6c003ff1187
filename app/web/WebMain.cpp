// The game in a browser page. The page passes its query string as options
// (index.html); the save folder lives in the browser's store; the browser
// schedules the frames: at the game's frame rate, or as fast as it can for a
// scripted run the page asks to hurry (its frames have a fixed time anyway,
// and only some are drawn).
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/Run.h"
#include "app/Window.h"
#include "engine/core/Registry.h"
#include "engine/platform/Persist.h"

namespace {

constexpr const char* kSaveFolder = "/save";
constexpr int kHurriedBatch = 25;

struct Page {
    app::Session session;
    std::unique_ptr<app::Window> window;
    volatile int storeReady = 0;
    bool started = false, hurry = false;
    int frameRate = 0;
    double busyMs = 0;  // time spent in frames (with drawing): the page's own frame cost
};

Page* page = nullptr;

void end(int code) {
    emscripten_cancel_main_loop();
    page->window.reset();
    page->session.trace.reset();  // the test reads it now
    EM_ASM({ if (Module.tiExit) Module.tiExit($0); }, code);
}

void paceAt(int frameRate) {
    page->frameRate = frameRate;
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, page->hurry ? 0 : 1000 / frameRate);
}

void frame() {
    Page& p = *page;
    if (!p.started) {
        if (!p.storeReady) return;
        p.started = true;
        if (int rc = app::openSession(p.session); rc != app::kOk) {
            if (rc == app::kLoadError) app::showLoadError(p.session.loadError);
            return end(rc);
        }
        p.window = std::make_unique<app::Window>(p.session, app::WindowHost{true, true});
        if (!p.window->begin()) return end(p.window->exitCode());
        // SDL sizes a resizable window to the page on a resize: have one now.
        EM_ASM({ window.dispatchEvent(new Event("resize")); });
    }
    double t0 = emscripten_get_now();
    // A hurried scripted run plays a batch of frames per turn and draws the
    // last one: the browser's turns come no faster than every 4 ms.
    bool more = true;
    for (int i = p.hurry ? kHurriedBatch : 1; more && i > 0; --i) more = p.window->step(i == 1);
    p.busyMs += emscripten_get_now() - t0;
    EM_ASM({ Module.tiFrame = $0; Module.tiBusyMs = $1; Module.tiUpdateMs = $2; }, p.window->frame(), p.busyMs,
           p.window->updateSeconds() * 1000);
    if (!more) return end(p.window->exitCode());
    if (int rate = p.session.engine->targetFrameRate(); rate > 0 && rate != p.frameRate) paceAt(rate);
}

}  // namespace

int main(int argc, char** argv) {
    page = new Page;
    try {
        page->session.options = app::parseOptions({argv + 1, argv + argc});
    } catch (const std::invalid_argument& e) {
        std::cerr << "three-isles: " << e.what() << '\n';
        EM_ASM({ if (Module.tiExit) Module.tiExit($0); }, app::kUsage);
        return app::kUsage;
    }
    app::Options& o = page->session.options;
    if (o.dataDir.empty()) o.dataDir = kSaveFolder;
    engine::platform::openPersistentFolder(o.dataDir, &page->storeReady);
    page->hurry = EM_ASM_INT({ return Module.tiHurry ? 1 : 0; });
    emscripten_set_main_loop(frame, 0, 0);
    paceAt(50);
    return 0;  // the runtime stays (EXIT_RUNTIME=0); the main loop goes on
}
