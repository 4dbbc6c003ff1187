// The windowed run: an SDL window (resizable, letterboxed 800 x 400), frames
// paced to the target frame rate, input from keyboard, gamepad, touch and mouse,
// sound, screenshots, recording and playing back input scripts.
#include "app/Window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/render/Letterbox.h"
#include "engine/render/PicturesAhead.h"
#include "engine/core/Snapshot.h"

namespace app {

namespace {

double seconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// The first free "screenshot-NNN.png" in the data folder.
std::string numberedShot(const std::string& dir) {
    for (int n = 1;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "screenshot-%03d.png", n);
        std::string p = dir + "/" + name;
        if (!std::filesystem::exists(p)) return p;
    }
}

bool saveFrame(SDL_Renderer* r, const std::string& file) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    std::string err;
    SDL_Surface* s = engine::readFrame(r, engine::Letterbox::fit(ow, oh), &err);
    bool ok = s && engine::savePng(s, file, &err);
    if (s) SDL_FreeSurface(s);
    if (!ok) std::cerr << "three-isles: error: " << err << '\n';
    return ok;
}

// A scene's load and its first pictures free large buffers (scene files,
// rasters) that the heap would keep: handed back once they are done with
// (4 MB of a windowed run of Level1).
void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// For the start-up benchmark: when the first frame is on screen (wall clock).
void markFirstPresent(SDL_Renderer* r) {
    const char* want = std::getenv("THREE_ISLES_PRESENT_MARK");
    if (!want || !*want) return;
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    std::fprintf(stderr, "first present %lld %s\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec, info.name);
}

// The pictures the first frame will show, as Textures names them: the frame is
// drawn once on a throwaway software target of the window's size, loading nothing.
std::vector<engine::Textures::Key> picturesShown(engine::Engine& e, SDL_Window* w, const engine::Fonts::Files& fonts, bool touch) {
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(w, &pw, &ph);
    std::vector<engine::Textures::Key> keys;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(pw, 1), std::max(ph, 1), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* soft = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (soft) {
        engine::Renderer plan(soft, e.options().assetDir, e.log(), fonts);
        plan.textures().collect(true);
        plan.setTouchControlsShown(touch);
        plan.draw(e);
        keys = plan.textures().asked();
    }
    if (soft) SDL_DestroyRenderer(soft);
    if (s) SDL_FreeSurface(s);
    return keys;
}

}  // namespace

Window::~Window() {
    e_.setAudioOutput(nullptr);
    if (audio_) audio_->leaveOpenAtExit();  // the run ends here: no waiting for the device to close
    audio_.reset();
    controls_.reset();
    painter_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

bool Window::open() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::cerr << "three-isles: no display to open a window on (" << SDL_GetError()
                  << "); use --headless to run without one\n";
        return false;
    }
    // Without a display SDL falls back to a window nobody sees; only take that when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy") && !(asked && *asked)) {
        std::cerr << "three-isles: no display to open a window on; use --headless to run without one\n";
        return false;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // no gamepads is fine
    // The first frame needs no sound: the device opens while the window and renderer do.
    audio_ = std::make_unique<engine::SdlAudio>(e_.options().assetDir, e_.log(), e_);

    const Options& o = s_.options;
    // The command line wins over the settings screen's choice, which wins over the scenes'.
    fullPref_ = e_.preferences().fullscreen;
    choice_ = engine::DisplayChoice(o.fullscreen ? std::optional<bool>(true) : o.windowed ? std::optional<bool>(false) : fullPref_);
    bool full = choice_.update(e_.displayRequest()).value_or(false) && !host_.ownsFullscreen;
    const auto& req = e_.displayRequest();
    int w = req.width > 0 ? req.width : engine::kScreenWidth, h = req.height > 0 ? req.height : engine::kScreenHeight;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (host_.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0) | (full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Three Isles", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        std::cerr << "three-isles: cannot open a window (" << SDL_GetError() << "); use --headless to run without one\n";
        return false;
    }
    controls_ = std::make_unique<engine::Controls>(e_);
    engine::Fonts::Files fonts = engine::Fonts::locate();  // throws without a font
    // The first frame's pictures rasterise on other threads while the renderer starts.
    std::shared_ptr<engine::PicturesAhead> ahead;
    if (engine::PicturesAhead::defaultThreads() > 0)
        ahead = std::make_shared<engine::PicturesAhead>(e_.options().assetDir, picturesShown(e_, window_, fonts, controls_->touchControlsShown()));
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        std::cerr << "three-isles: cannot draw in the window: " << SDL_GetError() << '\n';
        return false;
    }
    painter_ = std::make_unique<engine::Renderer>(sdl_, e_.options().assetDir, e_.log(), fonts);
    painter_->textures().takeFrom(std::move(ahead));
    e_.setAudioOutput(audio_.get());
    controls_->onChange = [this](const std::string& c, const std::string& v) { recorder_.note(c, v); };
    // Opening the window and its renderer hides and shows it (SDL makes the
    // window again for OpenGL): no sign that the player left.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    resized();
    return true;
}

void Window::apply(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const auto& req = e_.displayRequest();
    if (!fullscreen && req.width > 0 && req.height > 0) SDL_SetWindowSize(window_, req.width, req.height);
    resized();
}

// The engine's screen is the picture's area on the output, in output pixels
// (what outlines a pixel wide and resolution tests of the game measure).
void Window::resized() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    if (ow > 0 && oh > 0) {
        engine::Letterbox b = engine::Letterbox::fit(ow, oh);
        e_.setScreenSize(b.w, b.h);
    }
    chooseVsync();
}

// Vsync paces only a display whose refresh rate is the game's frame rate; on
// others (a 60 Hz screen and a 50 fps game) a timed wait keeps the game's pace.
void Window::chooseVsync() {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    bool match = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 &&
                 std::abs(mode.refresh_rate - e_.targetFrameRate()) <= 1;
    if (match != vsync_) {
        if (SDL_RenderSetVSync(sdl_, match ? 1 : 0) != 0) match = false;
        vsync_ = match;
    }
    pacedFor_ = e_.targetFrameRate();
}

void Window::pace(double frameStart) {
    if (pacedFor_ != e_.targetFrameRate()) chooseVsync();
    if (vsync_) return;
    double period = 1.0 / e_.targetFrameRate();
    // Frames start on a fixed schedule; one that fell a whole frame behind starts a new schedule
    // rather than making the next ones hurry.
    if (nextDue_ == 0 || frameStart - nextDue_ > period) nextDue_ = frameStart;
    nextDue_ += period;
    // One sleep to the due time, never a spin on the clock: a sleep of the
    // whole rest wakes within a few tenths of a millisecond of it, and the
    // schedule above keeps such lateness from adding up.
    double left = nextDue_ - seconds();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

void Window::pause() {
    if (paused_) return;
    paused_ = true;
    e_.focusLost();
    audio_->pause(true);
    clock_.pause();
    nextDue_ = 0;
    controls_->releaseAll();
}

void Window::resume() {
    if (!paused_) return;
    paused_ = false;
    e_.focusGained();
    audio_->pause(false);
}

void Window::events() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: running_ = false; break;
            case SDL_APP_TERMINATING: running_ = false; break;
            case SDL_APP_WILLENTERBACKGROUND: pause(); break;
            case SDL_APP_DIDENTERFOREGROUND: resume(); break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_HIDDEN:  // a browser tab in the background
                    case SDL_WINDOWEVENT_MINIMIZED: pause(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED: resume(); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED: resized(); break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN: {
                SDL_Keycode k = ev.key.keysym.sym;
                bool alt = ev.key.keysym.mod & KMOD_ALT;
                if (!ev.key.repeat && (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER)))) {
                    if (auto full = choice_.toggle()) {
                        apply(*full);
                        // The choice lasts: the settings screen shows it and the next run starts so.
                        fullPref_ = e_.preferences().fullscreen = *full;
                        std::string err;
                        if (!e_.preferences().write(e_.storage(), &err)) std::cerr << "three-isles: warning: the settings are not kept: " << err << '\n';
                    }
                    break;
                }
                if (k == SDLK_F12) {
                    if (!ev.key.repeat) shotWanted_ = true;
                    break;
                }
                controls_->handle(ev);
                break;
            }
            default: controls_->handle(ev); break;
        }
    }
}

bool Window::begin() {
    if (!open()) {
        exitCode_ = kUsage;
        return false;
    }
    const Options& o = s_.options;
    if (o.record) {
        std::string err;
        if (!recorder_.open(*o.record, e_.sceneName(), o.seed.value_or(1), &err)) {
            std::cerr << "three-isles: error: " << err << '\n';
            exitCode_ = kUsage;
            return false;
        }
    }
    loads_ = e_.sceneLoads();
    return true;
}

bool Window::finish(int code, bool flush) {
    if (flush) e_.flush();
    exitCode_ = code;
    return false;
}

bool Window::step(bool draw) {
    const Options& o = s_.options;
    if (!running_ || (o.frames && frame_ >= *o.frames)) return finish(kOk, true);
    recorder_.setFrame(frame_);
    events();
    if (!running_) return finish(kOk, true);
    if (paused_) return true;
    frameStart_ = seconds();
    if (s_.player)
        for (const ScriptLine* l : s_.player->beforeFrame()) recorder_.note(l->control, l->value);
    double nominal = 1.0 / e_.targetFrameRate();
    e_.frame(host_.fixedStepWithScript && s_.player ? nominal : clock_.tick(frameStart_, nominal));
    updateSeconds_ += seconds() - frameStart_;
    s_.writeTrace(frame_);
    if (!e_.loadFailed().empty()) {
        if (!o.frames) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Three Isles", e_.loadFailed().c_str(), window_);
        return finish(kLoadError, false);
    }
    if (!s_.followScript()) return finish(kScriptMismatch, false);
    if (e_.sceneLoads() != loads_) {
        loads_ = e_.sceneLoads();
        trimAt_ = frame_ + kTrimAfterLoad;
        recorder_.sceneLoaded(e_.sceneName(), frame_ + 1, e_.devices().held());
    }
    if (e_.preferences().fullscreen != fullPref_) {
        fullPref_ = e_.preferences().fullscreen;
        if (auto full = choice_.choose(fullPref_); full && !host_.ownsFullscreen) apply(*full);
    }
    if (auto full = choice_.update(e_.displayRequest()); full && !host_.ownsFullscreen) apply(*full);
    bool shotDue = shotWanted_ || std::any_of(o.screenshots.begin(), o.screenshots.end(),
                                              [&](const Screenshot& shot) { return shot.frame == frame_; });
    if (draw || shotDue) {
        painter_->setTouchControlsShown(controls_->touchControlsShown());
        painter_->draw(e_);
        for (auto& shot : o.screenshots)
            if (shot.frame == frame_ && !saveFrame(sdl_, shot.file)) s_.writeFailed = true;
        if (shotWanted_) {
            shotWanted_ = false;
            std::string file = numberedShot(e_.storage().persistentDataPath());
            if (saveFrame(sdl_, file)) std::cerr << "three-isles: screenshot " << file << '\n';
        }
        SDL_RenderPresent(sdl_);
        if (frame_ == 0) markFirstPresent(sdl_);
    }
    // Pictures made in play (a death's advert, a new text) free their rasters too.
    if (painter_->textures().made() != madeAt_ && trimAt_ < frame_) trimAt_ = std::max(frame_ + 1, trimmedAt_ + kTrimEvery);
    if (frame_ == trimAt_) {
        giveBackFreedMemory();
        trimmedAt_ = frame_;
        madeAt_ = painter_->textures().made();
    }
    ++frame_;
    if (e_.quitRequested()) return finish(kOk, false);  // quit() has flushed
    return true;
}

// For the CPU benchmark: how many frames were drawn with how many copies.
static void reportDrawing(int64_t frames, uint64_t copies) {
    const char* want = std::getenv("THREE_ISLES_DRAW_STATS");
    if (!want || !*want) return;
    std::fprintf(stderr, "drawn %lld frames %llu copies\n", (long long)frames, (unsigned long long)copies);
}

int Window::run() {
    if (!begin()) return exitCode_;
    while (step()) {
        if (paused_)
            SDL_WaitEventTimeout(nullptr, 100);
        else
            pace(frameStart_);
    }
    reportDrawing(frame_, painter_ ? painter_->copies() : 0);
    return exitCode_;
}

void showLoadError(const std::string& message) {
    // Works without SDL_Init; quietly does nothing without a display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Three Isles", message.c_str(), nullptr);
}

int runWindowed(Session& s) {
    try {
        Window w(s);
        int rc = w.run();
        return rc == kOk && s.writeFailed ? kWriteFailed : rc;
    } catch (const std::runtime_error& x) {
        std::cerr << "three-isles: error: " << x.what() << '\n';
        return kLoadError;
    }
}

}  // namespace app
