#pragma once
// The input model. Keys ("Space", "E", "Q", "Escape", ...) and virtual buttons
// ("Jump", "Fire", "Hit", "Enter", "buy") have held, pressed-this-frame and
// released-this-frame states; the axis "Hor" runs from -1 to 1. Sources (the
// window, touch, gamepad, input scripts, tests) queue changes between frames;
// the engine applies them at the start of the next frame.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

namespace Key {
inline constexpr const char* Space = "Space";
inline constexpr const char* E = "E";
inline constexpr const char* Q = "Q";
inline constexpr const char* Escape = "Escape";
}  // namespace Key

class Input {
public:
    // Queries, valid during a frame.
    bool getKey(const std::string& key) const { return get(keys_, key).held; }
    bool getKeyDown(const std::string& key) const { return get(keys_, key).pressed; }
    bool getKeyUp(const std::string& key) const { return get(keys_, key).released; }
    float axis(const std::string& name) const;
    bool button(const std::string& name) const { return get(buttons_, name).held; }
    bool buttonDown(const std::string& name) const { return get(buttons_, name).pressed; }
    bool buttonUp(const std::string& name) const { return get(buttons_, name).released; }

    // Sources: queued until the next frame starts.
    void keyEvent(const std::string& key, bool down) { queue_.push_back({Change::Key, key, down, 0}); }
    void buttonEvent(const std::string& name, bool down) { queue_.push_back({Change::Button, name, down, 0}); }
    void axisEvent(const std::string& name, float v) { queue_.push_back({Change::Axis, name, false, v}); }
    void click(const std::string& hudButton) { queue_.push_back({Change::Click, hudButton, false, 0}); }

    static bool isKeyName(const std::string& name);
    static bool isButtonName(const std::string& name);

    // The device the player used last: what the hints name and whether the
    // on-screen controls show (with TouchControls::Auto).
    enum class Device { Touch, Keys, Pad };
    Device device() const { return device_; }
    void setDevice(Device d) { device_ = d; }
    enum class TouchControls { Auto, Always, Never };
    void setTouchControls(TouchControls t) { touchControls_ = t; }
    TouchControls touchControls() const { return touchControls_; }
    bool touchControlsShown() const {
        return touchControls_ == TouchControls::Always || (touchControls_ == TouchControls::Auto && device_ == Device::Touch);
    }
    // Takes a press of this frame away from the game (a menu used it).
    void swallow(const std::string& name);

    // Engine side. While blocked (a full-screen advert covers the game) the game
    // reads every control at rest: what was held reads as released, and a control
    // pressed or held during the block stays at rest until it is let go; the axis
    // stays 0 until it has come back to 0. Set before beginFrame.
    void setBlocked(bool on);
    // Presses that came while blocked, in the last beginFrame (the advert's own use).
    const std::vector<std::string>& pressedWhileBlocked() const { return blockedPresses_; }
    // `usable` says whether a button may be pressed now (a button whose
    // on-screen control is hidden may not); `clicked` handles a HUD click.
    void beginFrame(const std::function<bool(const std::string&)>& usable,
                    const std::function<void(const std::string&)>& clicked);
    void endFrame();
    // A HUD button standing for a key: pressed and released within this frame
    // (called from a click, during beginFrame).
    void tapKey(const std::string& key);
    // Every control whose held state is set, for recording.
    std::map<std::string, bool> heldControls() const;

private:
    struct State {
        bool held = false, pressed = false, released = false;
    };
    struct Change {
        enum Kind { Key, Button, Axis, Click } kind;
        std::string name;
        bool down;
        float value;
    };
    static const State kAtRest;  // what an unknown control reads as
    static const State& get(const std::map<std::string, State>& m, const std::string& k);
    static void apply(State& s, bool down);

    void press(std::map<std::string, State>& m, const std::string& name, bool down, bool refused);

    std::map<std::string, State> keys_, buttons_;
    std::map<std::string, float> axes_;
    std::vector<Change> queue_;
    // Controls held by their sources but kept at rest for the game, by kind
    // ("k:Escape", "b:Jump", "a:Hor"), and the sources' own axis values.
    std::set<std::string> atRest_;
    std::map<std::string, float> rawAxes_;
    std::vector<std::string> blockedPresses_;
    bool blocked_ = false;
    Device device_ = Device::Touch;
    TouchControls touchControls_ = TouchControls::Auto;
};

}  // namespace engine
