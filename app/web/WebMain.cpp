// The game in a browser page. The page passes its query string as options
// (index.html); the save folder lives in the browser's store; the browser
// schedules the frames: at the game's frame rate, or as fast as it can for a
// scripted run the page asks to hurry (its frames have a fixed time anyway,
// and only some are drawn).
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/Run.h"
#include "app/Window.h"
#include "engine/core/Registry.h"
#include "engine/platform/Persist.h"
#include "game/Game.h"

namespace {

constexpr const char* kSaveFolder = "/save";
constexpr int kHurriedBatch = 25;

struct Page {
    app::Session session;
    std::unique_ptr<app::Window> window;
    volatile int storeReady = 0;
    bool started = false, hurry = false;
    double due = 0;     // when the next frame is due (ms, the page's clock)
    double busyMs = 0;  // time spent in frames (with drawing): the page's own frame cost
    std::string scene;
};

Page* page = nullptr;

void end(int code) {
    emscripten_cancel_main_loop();
    page->window.reset();
    page->session.trace.reset();  // the test reads it now
    EM_ASM({ if (Module.tiExit) Module.tiExit($0); }, code);
}

// Frames start on a fixed schedule at the game's rate, whatever the renderer
// set (SDL's WebGL renderer turns the browser's loop to "as fast as it can"
// when it sets its swap interval); one that fell a whole frame behind starts
// a new schedule rather than making the next ones hurry.
void scheduleNext(double frameStart) {
    Page& p = *page;
    if (p.hurry) {
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 0);
        return;
    }
    double period = 1000.0 / p.session.engine->targetFrameRate();
    if (p.due == 0 || frameStart - p.due > period) p.due = frameStart;
    p.due += period;
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, std::max(0, int(std::floor(p.due - frameStart))));
}

// A player's run has nothing to go back to after quitting: it starts over at
// the splash. A run with a frame count or an input script ends as natively.
bool startOver() {
    const app::Options& o = page->session.options;
    engine::Engine& e = *page->session.engine;
    if (!e.quitRequested() || o.frames || o.input) return false;
    e.cancelQuit();
    e.loadScene(game::kFirstScene);
    return true;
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
        app::WindowHost host{true, true};
        host.highDpi = EM_ASM_INT({ return Module.tiHasWebGL() ? 1 : 0; });
        p.window = std::make_unique<app::Window>(p.session, host);
        if (!p.window->begin()) return end(p.window->exitCode());
        // SDL sizes a resizable window to the page on a resize: have one now.
        EM_ASM({
            window.dispatchEvent(new Event("resize"));
            if (Module.tiStarted) Module.tiStarted();
        });
    }
    double t0 = emscripten_get_now();
    // A hurried scripted run plays a batch of frames per turn and draws the
    // last one: the browser's turns come no faster than every 4 ms.
    bool more = true;
    for (int i = p.hurry ? kHurriedBatch : 1; more && i > 0; --i) more = p.window->step(i == 1);
    p.busyMs += emscripten_get_now() - t0;
    engine::Engine& e = *p.session.engine;
    EM_ASM({ Module.tiFrame = $0; Module.tiBusyMs = $1; Module.tiUpdateMs = $2; Module.tiTimeScale = $3; },
           p.window->frame(), p.busyMs, p.window->updateSeconds() * 1000, e.timeScale());
    if (e.sceneName() != p.scene) {
        p.scene = e.sceneName();
        EM_ASM({ Module.tiScene = UTF8ToString($0); }, p.scene.c_str());
    }
    if (!more && !startOver()) return end(p.window->exitCode());
    scheduleNext(t0);
}

}  // namespace

// The page's own ways of leaving the game for a moment: the back gesture and
// turning the phone upright.
extern "C" EMSCRIPTEN_KEEPALIVE void ti_player_away() {
    if (page && page->session.engine && !page->session.options.input) page->session.engine->focusLost();
}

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
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, page->hurry ? 0 : 20);
    return 0;  // the runtime stays (EXIT_RUNTIME=0); the main loop goes on
}
