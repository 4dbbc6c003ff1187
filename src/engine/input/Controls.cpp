/*
 * Translates SDL events into changes queued on the engine's input model. handle() looks up keys
 * and pad buttons as roles and turns fingers and the left mouse button into pointers, whose state
 * is kept in pointers_ by id from down to up. Held controls pass through hold(), which tracks the
 * sources per name, while whatever steers ends in updateHor(), which adds up directions, stick and
 * pointers into one axis value. Both forward a value only when it differs from the last one, first
 * to the model and then to onChange.
 */
#include "engine/input/Controls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr float kDeadZone = 0.2f;
constexpr const char* kMouse = "mouse";

// What a key or pad button stands for. The name matters only for Key and Button; Left and Right
// are kept in their own sets and need none.
struct Role {
    enum Kind { Key, Button, Left, Right } kind;
    const char* name;
};

std::optional<Role> keyRole(SDL_Keycode k) {
    switch (k) {
        case SDLK_LEFT: case SDLK_a: return Role{Role::Left, ""};
        case SDLK_RIGHT: case SDLK_d: return Role{Role::Right, ""};
        case SDLK_UP: case SDLK_w: return Role{Role::Button, "Jump"};
        case SDLK_RETURN: case SDLK_KP_ENTER: return Role{Role::Button, "Enter"};
        case SDLK_b: return Role{Role::Button, "buy"};
        case SDLK_SPACE: return Role{Role::Key, Key::Space};
        case SDLK_e: return Role{Role::Key, Key::E};
        case SDLK_q: return Role{Role::Key, Key::Q};
        case SDLK_ESCAPE: case SDLK_AC_BACK: return Role{Role::Key, Key::Escape};
        default: return std::nullopt;
    }
}

std::optional<Role> padRole(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return Role{Role::Button, "Jump"};
        case SDL_CONTROLLER_BUTTON_X: return Role{Role::Button, "Hit"};
        case SDL_CONTROLLER_BUTTON_B: return Role{Role::Button, "Fire"};
        case SDL_CONTROLLER_BUTTON_START: return Role{Role::Key, Key::Escape};
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Role{Role::Left, ""};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Role{Role::Right, ""};
        default: return std::nullopt;
    }
}

// Nine significant digits are enough for a float to be read back exactly, and 0.5 still prints as
// "0.5".
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}
}  // namespace

Controls::Controls(Engine& e) : engine_(e) {}

Controls::~Controls() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void Controls::setViewport(Letterbox area, int spaceW, int spaceH) {
    area_ = area;
    spaceW_ = spaceW;
    spaceH_ = spaceH;
}

bool Controls::handle(const SDL_Event& ev) {
    // A key or a gamepad button in its role: a direction of "Hor", or a held control.
    auto apply = [this](const Role& role, const std::string& source, bool down) {
        switch (role.kind) {
            // Sets of sources let two keys share a direction: with the left arrow and A both down,
            // letting go of one leaves left_ non-empty and the direction held. The casts to void
            // give both arms of the conditional one type, since insert and erase return different
            // ones.
            case Role::Left: down ? (void)left_.insert(source) : (void)left_.erase(source); updateHor(); break;
            case Role::Right: down ? (void)right_.insert(source) : (void)right_.erase(source); updateHor(); break;
            // Both kinds take the same path because hold() tells keys from buttons by the name.
            case Role::Key:
            case Role::Button: hold(role.name, source, down); break;
        }
    };
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto role = keyRole(ev.key.keysym.sym);
            if (!role) return false;
            // Alt+Return belongs to the window (full screen), not to "Enter".
            if (role->kind == Role::Button && std::string(role->name) == "Enter" && (ev.key.keysym.mod & KMOD_ALT)) return false;
            // Auto-repeat is taken as handled but changes nothing; the first key-down has already
            // registered the source.
            if (ev.key.repeat) return true;
            bool down = ev.type == SDL_KEYDOWN;
            // The phone's back key is no sign of a keyboard.
            if (down && ev.key.keysym.sym != SDLK_AC_BACK) usedKeys();
            // The keycode is part of the source, so Up and W are two separate holders of "Jump".
            std::string source = "key:" + std::to_string(ev.key.keysym.sym);
            apply(*role, source, down);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto role = padRole(ev.cbutton.button);
            if (!role) return false;
            bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
            if (down) usedKeys();
            // The pad's instance id keeps two pads apart and lets the removal case below find what
            // this one was holding by prefix.
            std::string source = "pad:" + std::to_string(ev.cbutton.which) + ":" + std::to_string(ev.cbutton.button);
            apply(*role, source, down);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (ev.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return false;
            // The raw axis goes down to -32768, which would give slightly less than -1. As an
            // example, a raw 19660 is about 0.6 here and becomes (0.6 - 0.2) / 0.8 = 0.5 below.
            float v = std::clamp(ev.caxis.value / 32767.0f, -1.0f, 1.0f);
            // Inside the dead zone the stick is at rest; outside it the travel starts again from 0.
            float a = std::fabs(v) < kDeadZone ? 0 : std::copysign((std::fabs(v) - kDeadZone) / (1 - kDeadZone), v);
            if (a != 0) usedKeys();
            padStick_ = a;
            updateHor();
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For this event cdevice.which is a device index, but button and removal events carry
            // the instance id, so the pad is stored under the latter.
            if (SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = pads_.find(ev.cdevice.which);
            if (it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            // The closing colon matters: without it pad 1 would also match the sources of pad 12.
            std::string prefix = "pad:" + std::to_string(ev.cdevice.which) + ":";
            for (auto& [name, who] : holders_) {
                // The names are collected first because hold() erases from this very set, which
                // would invalidate the iterator of a loop over it.
                std::vector<std::string> gone;
                for (auto& s : who)
                    if (s.rfind(prefix, 0) == 0) gone.push_back(s);
                for (auto& s : gone) hold(name, s, false);
            }
            std::erase_if(left_, [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
            std::erase_if(right_, [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
            // Held directions and the stick are dropped before updateHor(), so the axis is
            // recalculated without the lost pad.
            padStick_ = 0;
            updateHor();
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // made from the mouse, which counts itself
            // A finger at 0.5 in a space 1280 wide is at 640, the same units the mouse uses, so
            // both then go through the same mapping to the screen.
            float x = area_.screenX(ev.tfinger.x * spaceW_), y = area_.screenY(ev.tfinger.y * spaceH_);
            std::string id = "finger:" + std::to_string(ev.tfinger.touchId) + ":" + std::to_string(ev.tfinger.fingerId);
            if (ev.type == SDL_FINGERDOWN) pointerDown(id, x, y);
            else if (ev.type == SDL_FINGERMOTION) pointerMove(id, x, y);
            else pointerUp(id, x, y);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) return true;  // made from a touch, which counts itself
            if (ev.button.button != SDL_BUTTON_LEFT) return false;
            float x = area_.screenX(float(ev.button.x)), y = area_.screenY(float(ev.button.y));
            if (ev.type == SDL_MOUSEBUTTONDOWN) pointerDown(kMouse, x, y);
            else pointerUp(kMouse, x, y);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return true;
            // The pointer exists only between button down and up, so plain hovering does nothing.
            if (pointers_.count(kMouse)) pointerMove(kMouse, area_.screenX(float(ev.motion.x)), area_.screenY(float(ev.motion.y)));
            return true;
        default: return false;
    }
}

void Controls::usedKeys() { shown_ = false; }

// Compares whether the control had holders before and after. With W down, "Jump" goes from none to
// one and "down" is sent; a finger added on top, or either one leaving, sends nothing; the last to
// leave sends "up". Repeated downs and releases from an unknown source are harmless, since the
// holders are a set.
void Controls::hold(const std::string& name, const std::string& source, bool down) {
    auto& who = holders_[name];
    bool was = !who.empty();
    if (down) who.insert(source);
    else who.erase(source);
    bool now = !who.empty();
    if (was == now) return;
    if (Input::isKeyName(name)) engine_.input().keyEvent(name, now);
    else engine_.input().buttonEvent(name, now);
    if (onChange) onChange(name, now ? "down" : "up");
}

// Recomputes the axis from all current sources instead of adjusting it, so the order of events
// doesn't matter. Left and right held together give 1 - 1 = 0; a finger at 0.5 with the right key
// gives 1.5, clamped to 1. Pointers on a button or on no control have kind Button and are skipped.
void Controls::updateHor() {
    float touch = 0;
    for (auto& [id, p] : pointers_)
        if (p.kind != VirtualControl::Kind::Button && (p.control || p.hor != 0)) touch += p.hor;
    float keys = float(!right_.empty()) - float(!left_.empty());
    float v = std::clamp(touch + keys + padStick_, -1.0f, 1.0f);
    if (v == hor_) return;
    hor_ = v;
    engine_.input().axisEvent("Hor", v);
    if (onChange) onChange("Hor", number(v));
}

// Buttons held by pointers are released before the pointers are forgotten, then the remaining
// holders, and the axis comes last so that it goes to 0 in one change. Clearing pointers_ without
// pointerUp() means no click is made, and a late finger-up finds nothing to do.
void Controls::releaseAll() {
    for (auto& [id, p] : pointers_)
        if (p.kind == VirtualControl::Kind::Button && !p.button.empty()) hold(p.button, id, false);
    pointers_.clear();
    for (auto& [name, who] : holders_) {
        // A copy, because hold() removes entries from the set being walked.
        std::vector<std::string> all(who.begin(), who.end());
        for (auto& s : all) hold(name, s, false);
    }
    left_.clear();
    right_.clear();
    padStick_ = 0;
    updateHor();
}

Object* Controls::controlAt(float x, float y) const {
    Object* best = nullptr;
    for (auto& o : engine_.objects()) {
        if (!o->control || !o->hud || o->destroyed || !o->activeInHierarchy()) continue;
        if (!o->hud->rect.contains(x, y, o->control->padding)) continue;
        // The highest order wins, and on a tie the later object in the list does, because of >=.
        if (!best || o->hud->order >= best->hud->order) best = o.get();
    }
    return best;
}

// Like controlAt(), but with the bare rect and no padding. Whether a button is enabled is not
// looked at here.
Object* Controls::clickableAt(float x, float y) const {
    Object* best = nullptr;
    for (auto& o : engine_.objects()) {
        if (!o->hud || !(o->hud->button || o->hud->toggle) || o->destroyed || !o->activeInHierarchy()) continue;
        if (!o->hud->rect.contains(x, y)) continue;
        if (!best || o->hud->order >= best->hud->order) best = o.get();
    }
    return best;
}

// For a rect with x 100 and width 200 the centre is 200 and the radius 100: a touch at 250 gives
// 0.5 on a stick but 1 on a pad, which knows only full left and full right. Beyond the edge a
// stick stays at -1 or 1. A width of 0 uses radius 1 to avoid dividing by zero.
float Controls::horOf(const Pointer& p, float x) const {
    Object* c = p.control.get();
    if (!c) return 0;
    const Rect& r = c->hud->rect;
    float centre = r.x + r.w / 2;
    if (p.kind == VirtualControl::Kind::Pad) return x < centre ? -1.0f : 1.0f;
    float radius = r.w / 2 > 0 ? r.w / 2 : 1;
    return std::clamp((x - centre) / radius, -1.0f, 1.0f);
}

void Controls::pointerDown(const std::string& id, float x, float y) {
    shown_ = true;
    if (pointers_.count(id)) pointerUp(id, x, y);  // a lost up: start afresh
    Pointer p;
    // An on-screen control takes precedence over a clickable element beneath it, so one touch
    // never does both.
    if (Object* c = controlAt(x, y)) {
        p.control = c;
        p.kind = c->control->kind;
        if (p.kind == VirtualControl::Kind::Button) {
            // The name is kept in the pointer so that the release matches the press without asking
            // the object again.
            p.button = c->control->name;
            pointers_[id] = p;
            hold(p.button, id, true);
            return;
        }
        p.hor = horOf(p, x);
        // Has to be stored before updateHor(), which reads the pointers from the map.
        pointers_[id] = p;
        updateHor();
        return;
    }
    p.hud = clickableAt(x, y);
    pointers_[id] = p;
}

// Only sticks and pads follow the finger. A button stays held when the finger slides off it, until
// it is lifted.
void Controls::pointerMove(const std::string& id, float x, float y) {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || it->second.kind == VirtualControl::Kind::Button || !it->second.control) return;
    it->second.hor = horOf(it->second, x);
    updateHor();
}

void Controls::pointerUp(const std::string& id, float x, float y) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    // Erased before updateHor() so that the lifted finger no longer counts in the sum; the copy
    // above serves the rest of the method.
    pointers_.erase(it);
    if (!p.button.empty()) hold(p.button, id, false);
    else if (p.kind != VirtualControl::Kind::Button) updateHor();
    // A tap clicks the button it went down on, if it is lifted over it too.
    if (Object* h = p.hud.get(); h && clickableAt(x, y) == h) {
        engine_.input().click(h->name);
        if (onChange) onChange("click", h->name);
    }
}

}  // namespace engine
