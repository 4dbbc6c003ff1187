#pragma once
// The keyboard and the gamepad by name, whether the window or an input script
// works them: each key or pad button in its role, fed to the input model.
//
//   keyboard   Left/A, Right/D -> Hor; Up/W -> Jump; Return -> Enter; B -> buy;
//              Space, E, Q, Escape stay keys
//   gamepad    PadLeft/PadRight (d-pad) and the stick -> Hor (the stick's dead zone
//              is the window's business); PadA -> Jump and Enter; PadB -> Fire;
//              PadX -> Hit; PadY -> buy; PadStart -> Escape
//
// Every key and pad button is also a key of the model under its own name, so
// menus can read arrows, Tab and the pad's buttons; the stick past half way
// reads as the keys StickLeft, StickRight, StickUp, StickDown.
//
// A control held by several sources (a key and a pad button, or a finger) is
// pressed once and released when the last lets go; "Hor" is the sum of the
// keys, the pad and the on-screen stick (or an input script's Hor), held to -1..1.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Input;

class Devices {
public:
    explicit Devices(Input& in) : in_(in) {}

    static bool isKey(const std::string& name);
    static bool isPadButton(const std::string& name);

    // `source` tells apart two holders of one name (two pads, a key and its twin).
    void key(const std::string& name, bool down, const std::string& source = "script");
    void padButton(const std::string& name, bool down, const std::string& source = "script");
    // The pad's left stick, -1..1 each way, y down; dead zone already applied.
    void stick(float x, float y);
    float stickX() const { return stickX_; }
    float stickY() const { return stickY_; }
    // The on-screen stick or pad (or a script's "Hor"), summed with the rest.
    void touchHor(float v);
    // A control held by a finger on an on-screen button (Controls).
    void hold(const std::string& name, const std::string& source, bool down);
    // Lets go of everything held (the window lost focus).
    void releaseAll();
    // Lets go of what the sources starting so hold (a pad unplugged: "pad:3:").
    void releaseFrom(const std::string& prefix);

    // Told every change of what the player holds, in input-script words, so
    // that a recording plays back through the same roles: ("Right", "down"),
    // ("PadA", "up"), ("StickX", "0.5"), ("Hor", "0.5") for the on-screen stick,
    // ("Jump", "down") for a finger on the on-screen button.
    std::function<void(const std::string& control, const std::string& value)> onChange;
    // What is held now, in the same words (a recording notes it again when a
    // section begins).
    std::vector<std::pair<std::string, std::string>> held() const;

private:
    void press(const std::string& name, bool down, const std::string& source);
    bool feed(const std::string& name, const std::string& source, bool down);
    void tell(const std::string& control, const std::string& value);
    void updateHor();

    Input& in_;
    std::map<std::string, std::set<std::string>> pressed_;  // key or pad button -> sources holding it
    std::map<std::string, std::set<std::string>> holders_;  // model control -> sources holding it
    std::set<std::string> left_, right_;                    // sources held for each direction
    float stickX_ = 0, stickY_ = 0, touch_ = 0;
    float hor_ = 0;  // the value last fed to the model
};

}  // namespace engine
