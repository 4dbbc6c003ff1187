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
    return {};
}

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}
}  // namespace

bool Devices::isKey(const std::string& n) { return among(n, std::begin(kKeyboard), std::end(kKeyboard)); }
bool Devices::isPadButton(const std::string& n) { return among(n, std::begin(kPad), std::end(kPad)); }

void Devices::key(const std::string& name, bool down, const std::string& source) {
    if (down) in_.setDevice(Input::Device::Keys);
    raw(name, down, "key:" + source);
    role(name, down, "key:" + source + ":" + name);
}

void Devices::padButton(const std::string& name, bool down, const std::string& source) {
    if (down) in_.setDevice(Input::Device::Pad);
    raw(name, down, "pad:" + source);
    role(name, down, "pad:" + source + ":" + name);
}

// The key under its own name, for menus (the game's own keys, such as Space,
// come through their role). Not recorded: the roles are.
void Devices::raw(const std::string& name, bool down, const std::string& source) {
    if (name == Key::Space || name == Key::E || name == Key::Q || name == Key::Escape) return;
    auto& who = rawHolders_[name];
    bool was = !who.empty();
    if (down) who.insert(source);
    else who.erase(source);
    if (was != !who.empty()) in_.keyEvent(name, down);
}

void Devices::role(const std::string& name, bool down, const std::string& source) {
    for (const char* r : rolesOf(name)) {
        std::string rs = r;
        if (rs == "<" || rs == ">") {
            auto& side = rs == "<" ? left_ : right_;
            down ? (void)side.insert(source) : (void)side.erase(source);
            updateHor();
        } else {
            hold(rs, source, down);
        }
    }
}

void Devices::hold(const std::string& name, const std::string& source, bool down) {
    auto& who = holders_[name];
    bool was = !who.empty();
    if (down) who.insert(source);
    else who.erase(source);
    bool now = !who.empty();
    if (was == now) return;
    if (Input::isKeyName(name)) in_.keyEvent(name, now);
    else in_.buttonEvent(name, now);
    if (onChange) onChange(name, now ? "down" : "up");
}

void Devices::stick(float x, float y) {
    x = std::clamp(x, -1.0f, 1.0f);
    y = std::clamp(y, -1.0f, 1.0f);
    if (x != 0 || y != 0) in_.setDevice(Input::Device::Pad);
    auto edge = [this](const char* name, bool now, bool was) {
        if (now != was) in_.keyEvent(name, now);
    };
    edge("StickLeft", x < -kStickKey, stickX_ < -kStickKey);
    edge("StickRight", x > kStickKey, stickX_ > kStickKey);
    edge("StickUp", y < -kStickKey, stickY_ < -kStickKey);
    edge("StickDown", y > kStickKey, stickY_ > kStickKey);
    stickX_ = x;
    stickY_ = y;
    updateHor();
}

void Devices::touchHor(float v) {
    touch_ = v;
    updateHor();
}

void Devices::updateHor() {
    float keys = float(!right_.empty()) - float(!left_.empty());
    float v = std::clamp(touch_ + keys + stickX_, -1.0f, 1.0f);
    if (v == hor_) return;
    hor_ = v;
    in_.axisEvent("Hor", v);
    if (onChange) onChange("Hor", number(v));
}

void Devices::releaseFrom(const std::string& prefix) {
    auto mine = [&](const std::string& s) { return s.rfind(prefix, 0) == 0; };
    for (auto& [name, who] : holders_) {
        std::vector<std::string> gone;
        std::copy_if(who.begin(), who.end(), std::back_inserter(gone), mine);
        for (auto& s : gone) hold(name, s, false);
    }
    std::erase_if(left_, mine);
    std::erase_if(right_, mine);
    updateHor();
}

void Devices::releaseAll() {
    for (auto& [name, who] : rawHolders_)
        if (!who.empty()) {
            who.clear();
            in_.keyEvent(name, false);
        }
    releaseFrom("");
    stick(0, 0);
    touch_ = 0;
    updateHor();
}

}  // namespace engine
