#pragma once
// The windowed run (Window.cpp): an SDL window, letterboxed 800 x 400, input
// from keyboard, gamepad, touch and mouse, sound, screenshots and recording.
#include <SDL.h>

#include <memory>

#include "app/Record.h"
#include "app/Run.h"
#include "engine/input/Controls.h"
#include "engine/render/DisplayChoice.h"
#include "engine/core/FrameClock.h"
#include "engine/render/Renderer.h"
#include "engine/audio/SdlAudio.h"

namespace app {

// What a host that is not a desktop takes over from the window.
struct WindowHost {
    bool ownsFullscreen = false;       // the page asks for full screen itself
    // An input script plays at the nominal frame time, so that a replay in a
    // window goes the way it went headless however loaded the machine is.
    bool fixedStepWithScript = true;
    // Pixels of the screen's density; off where only the software renderer
    // can draw (a page without WebGL), which fills the window's own size.
    bool highDpi = true;
};

class Window {
public:
    explicit Window(Session& s, WindowHost host = WindowHost()) : s_(s), e_(*s.engine), host_(host) {}
    ~Window();
    // The whole run, paced by the wall clock; returns the exit code.
    int run();

    // The same run a frame at a time, for a host that schedules the frames
    // (a browser): begin() opens the window, each step() handles the events
    // and plays one frame, drawn unless `draw` is false (a frame with a
    // screenshot due is drawn anyway); both return false once the run is
    // over, and exitCode() then says how it ended.
    bool begin();
    bool step(bool draw = true);
    int exitCode() const { return exitCode_; }
    int frame() const { return int(frame_); }
    // Time spent in the game's frames so far, without events and drawing.
    double updateSeconds() const { return updateSeconds_; }

private:
    bool open();
    void apply(bool fullscreen);
    void resized();
    void pace(double frameStart);
    void chooseVsync();
    void pause();
    void resume();
    void events();
    bool finish(int code, bool flush);

    Session& s_;
    engine::Engine& e_;
    WindowHost host_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<engine::Renderer> painter_;
    std::unique_ptr<engine::Controls> controls_;
    std::unique_ptr<engine::SdlAudio> audio_;
    engine::DisplayChoice choice_;
    std::optional<bool> fullPref_;  // the settings screen's choice last applied
    engine::FrameClock clock_;
    InputRecorder recorder_;
    bool running_ = true, paused_ = false, shotWanted_ = false;
    bool vsync_ = false;
    int pacedFor_ = 0;  // the target frame rate the pacing was chosen for
    double nextDue_ = 0;
    double frameStart_ = 0;
    double updateSeconds_ = 0;
    int64_t frame_ = 0;
    // Freed memory goes back to the system this many frames after a scene
    // load (its pictures are made by then), and after the first frame.
    static constexpr int64_t kTrimAfterLoad = 5;
    int64_t trimAt_ = kTrimAfterLoad;
    // ... and, at most once a second, after frames that made pictures.
    static constexpr int64_t kTrimEvery = 50;
    int64_t trimmedAt_ = 0;
    uint64_t madeAt_ = 0;
    int64_t loads_ = 0;  // scene loads so far, for the recorder
    int exitCode_ = kOk;
};

}  // namespace app
