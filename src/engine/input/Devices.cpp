/*
 * Keeps the sources holding each control and passes Input just the changes. key() and padButton()
 * meet in press(), which notes the name in pressed_ and then works its roles: directions go to
 * left_ and right_, the others through feed() to holders_, which hold() fills for fingers too. The
 * direction sets, the stick and the touch value come together in updateHor(). onChange hears the
 * player's own key, button, stick or touch, not the roles that follow, so a replay does not apply
 * them twice.
 */
#include "engine/input/Devices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/input/Input.h"

namespace engine {

namespace {
const char* const kKeyboard[] = {"Space", "E", "Q", "Escape", "Left", "Right", "Up", "Down", "Return", "A", "D", "W", "S", "B", "X", "Tab"};
const char* const kPad[] = {"PadA", "PadB", "PadX", "PadY", "PadStart", "PadLeft", "PadRight", "PadUp", "PadDown"};
constexpr float kStickKey = 0.5f;  // the stick reads as a direction key past this

bool among(const std::string& n, const char* const* b, const char* const* e) { return std::find(b, e, n) != e; }

// The game's own keys come to the model through their role, under the same name.
bool gameKey(const std::string& n) { return n == Key::Space || n == Key::E || n == Key::Q || n == Key::Escape; }

// What a key or pad button does in play; "<" and ">" are the two directions of Hor.
std::vector<const char*> rolesOf(const std::string& n) {
    if (n == "Left" || n == "A" || n == "PadLeft") return {"<"};
    if (n == "Right" || n == "D" || n == "PadRight") return {">"};
    if (n == "Up" || n == "W") return {"Jump"};
    if (n == "Return") return {"Enter"};
    if (n == "B" || n == "PadY") return {"buy"};
    if (n == "PadA") return {"Jump", "Enter"};
    if (n == "PadB") return {"Fire"};
    if (n == "PadX") return {"Hit"};
    if (n == "PadStart") return {Key::Escape};
    if (n == "Space") return {Key::Space};
    if (n == "E") return {Key::E};
    if (n == "Q") return {Key::Q};
    if (n == "Escape") return {Key::Escape};
    // Down, S, X, Tab, PadUp and PadDown end here: the model knows them by name alone.
    return {};
}

// Nine significant digits bring a float back exactly when read again.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}
}  // namespace

bool Devices::isKey(const std::string& n) { return among(n, std::begin(kKeyboard), std::end(kKeyboard)); }
bool Devices::isPadButton(const std::string& n) { return among(n, std::begin(kPad), std::end(kPad)); }

void Devices::key(const std::string& name, bool down, const std::string& source) {
    // Not on release: letting go of an old key must not take the device back from a touch.
    if (down) in_.setDevice(Input::Device::Keys);
    press(name, down, "key:" + source + ":");
}

void Devices::padButton(const std::string& name, bool down, const std::string& source) {
    if (down) in_.setDevice(Input::Device::Pad);
    press(name, down, "pad:" + source + ":");
}

// The key or button under its own name (for menus, and for a recording), then in its roles.
void Devices::press(const std::string& name, bool down, const std::string& source) {
    auto& who = pressed_[name];
    bool was = !who.empty();
    if (down) who.insert(source);
    else who.erase(source);
    if (was != !who.empty()) {
        if (!gameKey(name)) in_.keyEvent(name, down);
        tell(name, down ? "down" : "up");
    }
    for (const char* r : rolesOf(name)) {
        // The name keeps Left and A apart when both come from "script": with one shared entry,
        // letting go of either would end both.
        std::string rs = r, src = source + name;
        if (rs == "<" || rs == ">") {
            auto& side = rs == "<" ? left_ : right_;
            down ? (void)side.insert(src) : (void)side.erase(src);
            updateHor();
        } else {
            feed(rs, src, down);
        }
    }
}

void Devices::hold(const std::string& name, const std::string& source, bool down) {
    if (feed(name, source, down)) tell(name, down ? "down" : "up");
}

// True when the first source takes hold or the last lets go; a second finger on Jump changes
// nothing.
bool Devices::feed(const std::string& name, const std::string& source, bool down) {
    auto& who = holders_[name];
    bool was = !who.empty();
    if (down) who.insert(source);
    else who.erase(source);
    bool now = !who.empty();
    if (was == now) return false;
    if (Input::isKeyName(name)) in_.keyEvent(name, now);
    else in_.buttonEvent(name, now);
    return true;
}

void Devices::stick(float x, float y) {
    x = std::clamp(x, -1.0f, 1.0f);
    y = std::clamp(y, -1.0f, 1.0f);
    // A stick coming back to rest does not claim the device.
    if (x != 0 || y != 0) in_.setDevice(Input::Device::Pad);
    auto edge = [this](const char* name, bool now, bool was) {
        if (now != was) in_.keyEvent(name, now);
    };
    // Moving from 0.4 to 0.6 presses StickRight once; 0.5 itself does not count. stickX_ and
    // stickY_ must still hold the old position here.
    edge("StickLeft", x < -kStickKey, stickX_ < -kStickKey);
    edge("StickRight", x > kStickKey, stickX_ > kStickKey);
    edge("StickUp", y < -kStickKey, stickY_ < -kStickKey);
    edge("StickDown", y > kStickKey, stickY_ > kStickKey);
    if (x != stickX_) tell("StickX", number(x));
    if (y != stickY_) tell("StickY", number(y));
    stickX_ = x;
    stickY_ = y;
    updateHor();
}

void Devices::touchHor(float v) {
    v = std::clamp(v, -1.0f, 1.0f);
    if (v != touch_) tell("Hor", number(v));
    touch_ = v;
    updateHor();
}

// Right held with the touch stick at -0.5 gives 0.5; both directions held cancel out. Input is
// told only when the clamped sum moves.
void Devices::updateHor() {
    float keys = float(!right_.empty()) - float(!left_.empty());
    float v = std::clamp(touch_ + keys + stickX_, -1.0f, 1.0f);
    if (v == hor_) return;
    hor_ = v;
    in_.axisEvent("Hor", v);
}

void Devices::tell(const std::string& control, const std::string& value) {
    if (onChange) onChange(control, value);
}

std::vector<std::pair<std::string, std::string>> Devices::held() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& [name, who] : pressed_)
        if (!who.empty()) out.push_back({name, "down"});
    // Buttons held by a finger (not through a key's or pad button's role).
    for (auto& [name, who] : holders_)
        if (std::any_of(who.begin(), who.end(), [](const std::string& s) { return s.rfind("key:", 0) && s.rfind("pad:", 0); }))
            out.push_back({name, "down"});
    if (stickX_ != 0) out.push_back({"StickX", number(stickX_)});
    if (stickY_ != 0) out.push_back({"StickY", number(stickY_)});
    if (touch_ != 0) out.push_back({"Hor", number(touch_)});
    return out;
}

void Devices::releaseFrom(const std::string& prefix) {
    auto mine = [&](const std::string& s) { return s.rfind(prefix, 0) == 0; };
    for (auto& [name, who] : pressed_) {
        std::vector<std::string> gone;
        // press() erases from this set, so the sources are copied out before the loop.
        std::copy_if(who.begin(), who.end(), std::back_inserter(gone), mine);
        for (auto& s : gone) press(name, false, s);
    }
    // Key and pad roles went with the loop above, so fingers' holds are what remains. In the other
    // order hold() would tell onChange of the roles as well as the keys.
    for (auto& [name, who] : holders_) {
        std::vector<std::string> gone;
        std::copy_if(who.begin(), who.end(), std::back_inserter(gone), mine);
        for (auto& s : gone) hold(name, s, false);
    }
}

void Devices::releaseAll() {
    releaseFrom("");
    // These values are kept outside the sets of sources, so releaseFrom() does not reach them.
    stick(0, 0);
    touchHor(0);
}

}  // namespace engine
