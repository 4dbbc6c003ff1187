/*
 * Routes SDL events to the engine's Devices. Keys, pad buttons and the left stick pass through,
 * while a finger or the left mouse button becomes an entry in pointers_, kept by id from down to
 * up. What lies under the pointer when it goes down settles its work: a control holds a button or
 * adds to Hor until the lift, and a HUD button or toggle is clicked through Input on the lift.
 * setViewport() has to match the window for pointer positions to land on the right objects.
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

// The name Devices knows a key by; empty for keys the game has no use for.
const char* keyName(SDL_Keycode k) {
    switch (k) {
        case SDLK_LEFT: return "Left";
        case SDLK_a: return "A";
        case SDLK_RIGHT: return "Right";
        case SDLK_d: return "D";
        case SDLK_UP: return "Up";
        case SDLK_w: return "W";
        case SDLK_DOWN: return "Down";
        case SDLK_s: return "S";
        case SDLK_RETURN: case SDLK_KP_ENTER: return "Return";
        case SDLK_b: return "B";
        case SDLK_x: return "X";
        case SDLK_TAB: return "Tab";
        case SDLK_SPACE: return "Space";
        case SDLK_e: return "E";
        case SDLK_q: return "Q";
        case SDLK_ESCAPE: case SDLK_AC_BACK: return "Escape";
        default: return "";
    }
}

const char* padName(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return "PadA";
        case SDL_CONTROLLER_BUTTON_B: return "PadB";
        case SDL_CONTROLLER_BUTTON_X: return "PadX";
        case SDL_CONTROLLER_BUTTON_Y: return "PadY";
        case SDL_CONTROLLER_BUTTON_START: return "PadStart";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "PadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "PadRight";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "PadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "PadDown";
        default: return "";
    }
}

// Half travel gives (0.5 - 0.2) / 0.8 = 0.375 and full travel gives 1. The clamp is there because
// -32768 / 32767 falls just below -1.
float deadZoned(Sint16 raw) {
    float v = std::clamp(raw / 32767.0f, -1.0f, 1.0f);
    // Inside the dead zone the stick is at rest; outside it the travel starts again from 0.
    return std::fabs(v) < kDeadZone ? 0 : std::copysign((std::fabs(v) - kDeadZone) / (1 - kDeadZone), v);
}

}  // namespace

Controls::Controls(Engine& e) : engine_(e) {
    e.devices().onChange = [this](const std::string& c, const std::string& v) {
        if (onChange) onChange(c, v);
    };
}

Controls::~Controls() {
    // The lambda set in the constructor holds `this`, so Devices must not keep it past this point.
    engine_.devices().onChange = nullptr;
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void Controls::setViewport(Letterbox area, int spaceW, int spaceH) {
    area_ = area;
    spaceW_ = spaceW;
    spaceH_ = spaceH;
}

bool Controls::handle(const SDL_Event& ev) {
    Devices& dev = engine_.devices();
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            std::string name = keyName(ev.key.keysym.sym);
            if (name.empty()) return false;
            // Alt+Return belongs to the window (full screen), not to "Enter".
            if (name == "Return" && (ev.key.keysym.mod & KMOD_ALT)) return false;
            // Devices::key() would set the device to Keys again, so a key held down would keep
            // overriding a touch.
            if (ev.key.repeat) return true;
            bool down = ev.type == SDL_KEYDOWN;
            // The phone's back key is no sign of a keyboard.
            Input::Device before = engine_.input().device();
            // The key code is the source: Return and keypad Enter share a name, and with both
            // held, letting go of one leaves "Return" down.
            dev.key(name, down, std::to_string(ev.key.keysym.sym));
            if (ev.key.keysym.sym == SDLK_AC_BACK) engine_.input().setDevice(before);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            std::string name = padName(ev.cbutton.button);
            if (name.empty()) return false;
            // The instance id ends up in the source as "pad:3:", the prefix used when that pad is
            // removed.
            dev.padButton(name, ev.type == SDL_CONTROLLERBUTTONDOWN, std::to_string(ev.cbutton.which));
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // An event carries one axis, so the other's last value is kept to send the pair.
            if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = deadZoned(ev.caxis.value);
            else if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = deadZoned(ev.caxis.value);
            else return false;
            dev.stick(stickX_, stickY_);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, while later events carry the instance id, hence the
            // key of pads_.
            if (SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = pads_.find(ev.cdevice.which);
            if (it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            dev.releaseFrom("pad:" + std::to_string(ev.cdevice.which) + ":");
            // Without this the last stick position would go on feeding Hor after the pad is gone.
            stickX_ = stickY_ = 0;
            dev.stick(0, 0);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // made from the mouse, which counts itself
            // Finger positions are fractions, so they are scaled to the space first; mouse
            // positions below are already in its units.
            float x = area_.screenX(ev.tfinger.x * spaceW_), y = area_.screenY(ev.tfinger.y * spaceH_);
            // Must not start with "key:" or "pad:", by which Devices::held() tells finger holds
            // from the rest.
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
            if (pointers_.count(kMouse)) pointerMove(kMouse, area_.screenX(float(ev.motion.x)), area_.screenY(float(ev.motion.y)));
            return true;
        default: return false;
    }
}

// Sums the fingers on sticks and pads: 0.5 and -1 give -0.5, and touchHor() clamps the total.
// Kind::Button is also a pointer's default kind, so one on a HUD element or on nothing is left out
// too.
void Controls::updateHor() {
    float touch = 0;
    for (auto& [id, p] : pointers_)
        if (p.kind != VirtualControl::Kind::Button && (p.control || p.hor != 0)) touch += p.hor;
    engine_.devices().touchHor(touch);
}

void Controls::hold(const std::string& name, const std::string& source, bool down) { engine_.devices().hold(name, source, down); }

// The knobs go back before the clear, since their rest places are kept in the pointers. No
// pointerUp() is run, so nothing gets clicked. Zeroing both stick values keeps a later event for
// one axis from sending the old value of the other.
void Controls::releaseAll() {
    for (auto& [id, p] : pointers_) restKnob(p);
    pointers_.clear();
    stickX_ = stickY_ = 0;
    engine_.devices().releaseAll();
}

bool Controls::touchControlsShown() const { return engine_.input().touchControlsShown(); }

// Of overlapping controls the highest order wins, and the later object on a tie. The hit area
// includes the control's padding.
Object* Controls::controlAt(float x, float y) const {
    // On-screen controls set to "never" in the settings are not there for a finger either.
    if (!engine_.input().touchControlsShown()) return nullptr;
    Object* best = nullptr;
    for (auto& o : engine_.objects()) {
        if (!o->control || !o->hud || o->destroyed || !o->activeInHierarchy()) continue;
        if (!o->hud->rect.contains(x, y, o->control->padding)) continue;
        if (!best || o->hud->order >= best->hud->order) best = o.get();
    }
    return best;
}

// Same choice among overlaps as controlAt(), but without padding and whether or not the touch
// controls are shown.
Object* Controls::clickableAt(float x, float y) const {
    Object* best = nullptr;
    for (auto& o : engine_.objects()) {
        if (!o->hud || !(o->hud->button || o->hud->toggle) || o->destroyed || !o->activeInHierarchy()) continue;
        if (!o->hud->rect.contains(x, y)) continue;
        if (!best || o->hud->order >= best->hud->order) best = o.get();
    }
    return best;
}

// On a stick 200 wide with its left edge at 100, x = 250 gives (250 - 200) / 100 = 0.5. A pad has
// no middle: its exact centre counts as right.
float Controls::horOf(const Pointer& p, float x) const {
    Object* c = p.control.get();
    if (!c) return 0;
    const Rect& r = c->hud->rect;
    float centre = r.x + r.w / 2;
    if (p.kind == VirtualControl::Kind::Pad) return x < centre ? -1.0f : 1.0f;
    float radius = r.w / 2 > 0 ? r.w / 2 : 1;
    return std::clamp((x - centre) / radius, -1.0f, 1.0f);
}

// The knob's centre goes where the finger is, held inside the ring (the
// stick's rect, an ellipse when it is not square).
void Controls::moveKnob(Pointer& p, float x, float y) {
    Object* c = p.control.get();
    Object* k = p.knob.get();
    if (!c || !k || !k->hud) return;
    const Rect& r = c->hud->rect;
    float rx = std::max(r.w / 2, 1.0f), ry = std::max(r.h / 2, 1.0f);
    float dx = x - (r.x + rx), dy = y - (r.y + ry);
    // Distance in radii, so 1 is the ring's edge. With radii of 50, an offset of (60, 80) gives d
    // = 2 and is cut to (30, 40).
    float d = std::hypot(dx / rx, dy / ry);
    if (d > 1) {
        dx /= d;
        dy /= d;
    }
    // Added to the rest place, not the present one, so moves do not pile up.
    k->hud->rect.x = p.knobRest.x + dx;
    k->hud->rect.y = p.knobRest.y + dy;
}

void Controls::restKnob(Pointer& p) {
    if (Object* k = p.knob.get(); k && k->hud) k->hud->rect = p.knobRest;
    p.knob = {};
}

void Controls::pointerDown(const std::string& id, float x, float y) {
    // Comes before controlAt(), which finds nothing while the touch controls are hidden.
    engine_.input().setDevice(Input::Device::Touch);
    if (pointers_.count(id)) pointerUp(id, x, y);  // a lost up: start afresh
    Pointer p;
    if (Object* c = controlAt(x, y)) {
        p.control = c;
        p.kind = c->control->kind;
        if (p.kind == VirtualControl::Kind::Button) {
            p.button = c->control->name;
            pointers_[id] = p;
            hold(p.button, id, true);
            return;
        }
        p.hor = horOf(p, x);
        if (p.kind == VirtualControl::Kind::Stick)
            for (Object* child : c->children())
                if (child->hud) {
                    p.knob = child;
                    // If another finger already moves this knob, its rect is displaced, so the
                    // loop below takes the rest place that finger saved.
                    p.knobRest = child->hud->rect;
                    for (auto& [other, q] : pointers_)  // a second finger on the same stick
                        if (q.knob == p.knob) p.knobRest = q.knobRest;
                    moveKnob(p, x, y);
                    break;
                }
        pointers_[id] = p;
        updateHor();
        return;
    }
    p.hud = clickableAt(x, y);
    pointers_[id] = p;
}

// A finger keeps the control it went down on, even when it slides outside; a held button stays
// down until the lift.
void Controls::pointerMove(const std::string& id, float x, float y) {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || it->second.kind == VirtualControl::Kind::Button || !it->second.control) return;
    it->second.hor = horOf(it->second, x);
    moveKnob(it->second, x, y);
    updateHor();
}

void Controls::pointerUp(const std::string& id, float x, float y) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    // Erased first, so that updateHor() and the search for another finger on the knob no longer
    // count this pointer.
    pointers_.erase(it);
    if (std::none_of(pointers_.begin(), pointers_.end(), [&](auto& q) { return q.second.knob == p.knob; })) restKnob(p);
    if (!p.button.empty()) hold(p.button, id, false);
    else if (p.kind != VirtualControl::Kind::Button) updateHor();
    // A tap clicks the button it went down on, if it is lifted over it too.
    if (Object* h = p.hud.get(); h && clickableAt(x, y) == h) {
        // Clicks bypass Devices, so onChange is told here.
        engine_.input().click(h->name);
        if (onChange) onChange("click", h->name);
    }
}

}  // namespace engine
