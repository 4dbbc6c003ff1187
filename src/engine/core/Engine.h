#pragma once
// The runtime: the current scene and its objects, the frame (see Behaviour.h
// for its order), the game clock, timed sequences, delayed calls, spawning,
// destruction, scene loads and the services behaviours reach through it.
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/input/Devices.h"
#include "engine/input/Focus.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/core/Random.h"
#include "engine/render/Render.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"

namespace engine {

class Registry;
class Loader;
class Ads;
struct SceneDef;

// One line of a run's trace: key and value pairs the game adds each frame.
class TraceRow {
public:
    using Value = std::variant<int64_t, double, std::string, bool>;
    void add(const std::string& key, Value v) { values.emplace_back(key, std::move(v)); }
    std::vector<std::pair<std::string, Value>> values;
};

struct DisplayRequest {
    int width = 0, height = 0;
    bool fullscreen = false;
    int count = 0;  // requests made in this run
};

class Engine {
public:
    struct Options {
        std::string assetDir;   // the game's resources (scenes, templates, sprites, ...)
        std::string dataDir;    // the per-user persistent data folder, resolved
        uint64_t seed = 1;
        bool headless = true;
    };
    Engine(const Registry& registry, Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- Scenes ----
    const std::string& sceneName() const { return sceneName_; }
    // Requested: takes effect at the end of the frame; the last request wins.
    void loadScene(const std::string& name);
    // Loads at once (the runner's first scene, tests). False with a message on failure;
    // the current scene is then left as it was.
    bool loadSceneNow(const std::string& name, std::string* error = nullptr);
    bool loadSceneFromFile(const std::string& path, std::string* error = nullptr);
    const std::optional<std::string>& pendingScene() const { return pendingScene_; }
    // Scenes loaded so far: tells a reload of the same scene from no load.
    int64_t sceneLoads() const { return sceneLoads_; }
    // The message of a requested load that failed (the scene stayed as it was).
    const std::string& loadFailed() const { return loadFailed_; }

    Object* findWithTag(const std::string& tag) const;
    std::vector<Object*> findAllWithTag(const std::string& tag) const;
    Object* find(const std::string& name) const;  // by name, or by a path "Root/Child"
    const std::vector<std::shared_ptr<Object>>& objects() const { return objects_; }
    // The objects with a HUD part, in scene order: the list is made again only
    // when objects come or go, so an object gets its HUD part as it is made.
    const std::vector<Object*>& hudObjects();

    // ---- Objects ----
    Object* createObject(const std::string& name, Object* parent = nullptr);
    // Spawns a copy of a template; without a rotation the template's own applies.
    Object* spawn(const TemplateRef& t, Vec3 position, std::optional<Vec3> rotation = std::nullopt);
    // Loads a template by name from assets/templates/ ("boom", "hit"); empty on failure.
    TemplateRef loadTemplate(const std::string& name, std::string* error = nullptr);
    // Destroys at the end of this frame, or once `delay` seconds of scaled time
    // have passed. A later request does not postpone an earlier one.
    void destroy(Object* o, double delay = 0);
    void keepOnLoad(Object* o);
    // Adds a behaviour to an object at run time (the game's own boot objects, tests).
    Behaviour* addBehaviour(Object& o, std::unique_ptr<Behaviour> b);
    // Joins an object built at run time to physics and runs its onLoad hooks.
    void activate(Object& o);

    // ---- Time ----
    float deltaTime() const { return deltaTime_; }  // scaled frame time
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 50; }
    double time() const { return static_cast<double>(timeMicros_) / 1e6; }  // scaled seconds since start
    int64_t frameCount() const { return frameCount_; }

    // ---- The frame ----
    // Runs one frame. Headless the frame time is 1 / target frame rate; a window
    // passes the measured time.
    void frame(std::optional<double> frameSeconds = std::nullopt);

    // ---- Services ----
    Input& input() { return input_; }
    // The keyboard and the gamepad by name (the window's and the input scripts').
    Devices& devices() { return devices_; }
    // The HUD element a keyboard or pad player has the focus on, if a screen of buttons is up.
    Object* focused() const { return focus_.focused(); }
    Physics& physics() { return *physics_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Storage& storage() { return storage_; }
    Ads& ads();
    void setAds(std::unique_ptr<Ads> ads);
    const Options& options() const { return options_; }
    const Registry& registry() const { return registry_; }
    Loader& loader() { return *loader_; }

    // The player's settings (read from the data folder at start).
    Preferences& preferences() { return prefs_; }
    const Preferences& preferences() const { return prefs_; }
    // After a change: the on-screen controls follow it (the window and audio read it each frame).
    void applyPreferences() { input_.setTouchControls(prefs_.controls); }
    // What looping sounds (music) and the others play at, 0..1, before the master volume.
    float musicVolume() const { return float(prefs_.music) / Preferences::kSteps; }
    float effectsVolume() const { return float(prefs_.effects) / Preferences::kSteps; }

    // Audio model.
    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float v) { masterVolume_ = v < 0 ? 0 : v > 1 ? 1 : v; }
    void setAudioOutput(AudioOutput* out) { audioOut_ = out; }
    // Started muted (--mute): every sound toggle is built on until the player
    // turns one off.
    void setStartMuted(bool on) { startMuted_ = on; }
    bool startMuted() const { return startMuted_; }

    // Rendering model.
    Object* mainCamera() const;
    // The main camera's projection between the world and the screen, at the
    // screen size in pixels (setScreenSize; 800 x 400 headless).
    Projection projection() const;
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void setScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }
    const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }
    // A sorting layer's id is its place in the project's list, back to front;
    // -1 and "" for none.
    int sortingLayerId(const std::string& name) const;
    std::string sortingLayerName(int id) const;

    // Display and lifecycle.
    void requestDisplay(int width, int height, bool fullscreen);
    const DisplayRequest& displayRequest() const { return display_; }
    void quit();
    bool quitRequested() const { return quit_; }
    // A host that has nothing to go back to after quitting (a browser page) starts over instead.
    void cancelQuit() { quit_ = false; }
    // The player left the game (the window lost focus, the page was hidden, the
    // app went to the background): the progress is written, and a level's pause
    // menu opens in the next frame. Every platform calls this one entry point.
    void focusLost();
    void focusGained() {}
    // A focus loss not yet answered, for the pause menu; cleared after each frame.
    bool pauseAsked() const { return pauseAsked_; }

    // Trace: each hook adds its state to a frame's row.
    void addTraceHook(std::function<void(TraceRow&)> hook) { traceHooks_.push_back(std::move(hook)); }
    TraceRow traceRow() const;
    // Called before going to the background and before quitting.
    void addFlushHook(std::function<void()> hook) { flushHooks_.push_back(std::move(hook)); }
    void flush();

    // Behaviour support (Behaviour::start, invoke, ...).
    void startSequence(Behaviour& owner, Sequence s);
    void invoke(Behaviour& owner, const std::string& method, double delay, double period);
    void cancelInvoke(Behaviour& owner, const std::string& method);
    // Calls `method` on every behaviour of `o` that has it; false if none has.
    bool callOn(Object& o, const std::string& method);

    // Runs one hook of `b`. A hook that uses an empty handle ends there for
    // this frame, as any failing step does, and is reported once.
    template <class F>
    void guard(Behaviour& b, const char* hook, F&& f) {
        try {
            f();
        } catch (const MissingObject&) {
            reportMissing(b, hook);
        }
    }
    void reportMissing(Behaviour& b, const char* hook);

private:
    // Time is kept in whole microseconds, so that sums of frame times are exact.
    static int64_t micros(double seconds) { return static_cast<int64_t>(std::llround(seconds * 1e6)); }
    struct Running {
        ObjectRef owner;
        Behaviour* behaviour;
        Sequence::Handle handle;
        int64_t wakeAt;
        uint64_t order;
    };
    struct Call {
        ObjectRef owner;
        Behaviour* behaviour;
        std::string method;
        int64_t dueAt;
        int64_t period;  // 0 = once
        uint64_t order;
    };
    struct PendingDestroy {
        ObjectRef obj;
        int64_t dueAt;
        uint64_t asked;  // requests are carried out in the order they came
        bool operator>(const PendingDestroy& o) const { return dueAt != o.dueAt ? dueAt > o.dueAt : asked > o.asked; }
    };

    void build(const SceneDef& def);
    void clearScene();
    void destroyNow(Object* o);
    void runDue();
    void deliver(const Contact& c);
    void applyInput();
    bool buttonUsable(const std::string& name) const;
    void clickHud(const std::string& name, const Object* cover);
    void clickHud(Object& o);
    void dropFrom(Object* o);
    std::vector<Object*> liveObjects() const;
    void loadProject();
    // The frame's lists, kept until objects, behaviours, bodies or hooks change.
    void refreshLists();
    struct Lists {
        std::vector<Object*> starting;  // with a behaviour not yet started
        std::vector<Object*> updating, lateUpdating, animated, bodies, limited;
    };

    const Registry& registry_;
    Options options_;
    std::unique_ptr<Loader> loader_;
    std::unique_ptr<Physics> physics_;
    Input input_;
    Devices devices_{input_};
    Focus focus_;
    Random random_;
    Log log_;
    Storage storage_;
    Preferences prefs_;
    std::unique_ptr<Ads> ads_;
    AudioOutput* audioOut_ = nullptr;

    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    std::string loadFailed_;
    std::vector<std::shared_ptr<Object>> objects_;  // scene order; children follow their parents
    std::vector<Running> running_;
    std::vector<Call> calls_;
    // Due at this frame's end, and due later (a heap, soonest on top): a
    // request costs the same however many wait.
    std::vector<PendingDestroy> destroyNowList_, destroyLater_;
    uint64_t destroyAsks_ = 0;
    uint64_t order_ = 0;
    friend class Behaviour;
    Lists lists_;
    uint64_t changes_ = 1, listsAt_ = 0, bodiesAt_ = 0;
    std::vector<Object*> huds_;
    uint64_t hudsAt_ = 0;

    float deltaTime_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    int targetFrameRate_ = 50;
    int64_t timeMicros_ = 0, physicsAccum_ = 0, frameCount_ = 0, sceneLoads_ = 0;
    float masterVolume_ = 1;
    bool startMuted_ = false;
    int screenW_ = kScreenWidth, screenH_ = kScreenHeight;
    std::vector<std::string> sortingLayers_{"Default"};
    DisplayRequest display_;
    bool quit_ = false;
    bool pauseAsked_ = false;
    std::vector<std::function<void(TraceRow&)>> traceHooks_;
    std::vector<std::function<void()>> flushHooks_;
};

}  // namespace engine
