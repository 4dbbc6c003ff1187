/*
 * Holds the state of keys, buttons and axes that the game reads. Changes wait in queue_ until
 * beginFrame() applies them in order; the pressed and released marks then stand until endFrame()
 * clears them, so the game has to read between the two. atRest_ names controls that read as let go
 * although their source still holds them, after a block or a refused press.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {
const char* const kKeys[] = {"Space", "E", "Q", "Escape", "Left", "Right", "Up", "Down", "Return", "A", "D", "W", "S", "B", "X", "Tab", "F11", "F12",
                             "PadA", "PadB", "PadX", "PadY", "PadStart", "PadLeft", "PadRight", "PadUp", "PadDown",
                             "StickLeft", "StickRight", "StickUp", "StickDown"};
const char* const kButtons[] = {"Jump", "Fire", "Hit", "Enter", "buy"};
}  // namespace

bool Input::isKeyName(const std::string& n) {
    return std::find(std::begin(kKeys), std::end(kKeys), n) != std::end(kKeys);
}
bool Input::isButtonName(const std::string& n) {
    return std::find(std::begin(kButtons), std::end(kButtons), n) != std::end(kButtons);
}

const Input::State Input::kAtRest{};

const Input::State& Input::get(const std::map<std::string, State>& m, const std::string& k) {
    auto it = m.find(k);
    return it == m.end() ? kAtRest : it->second;
}

float Input::axis(const std::string& name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

// A press and release in one frame leave both marks set with held false, so a short tap is not
// lost.
void Input::apply(State& s, bool down) {
    if (down && !s.held) s.pressed = true;
    if (!down && s.held) s.released = true;
    s.held = down;
}

void Input::setBlocked(bool on) {
    // Only on the change to blocked. What is held gets a release the game can see, and its mark in
    // atRest_ keeps it from reading as held after the block until it is let go.
    if (on && !blocked_) {
        for (auto* m : {&keys_, &buttons_})
            for (auto& [k, s] : *m)
                if (s.held) {
                    apply(s, false);
                    atRest_.insert((m == &keys_ ? "k:" : "b:") + k);
                }
        for (auto& [k, v] : axes_)
            if (v != 0) {
                v = 0;
                atRest_.insert("a:" + k);
            }
    }
    blocked_ = on;
}

// A press refused (blocked, or a hidden button) keeps the control at rest
// until its source lets go; its release then changes nothing for the game.
void Input::press(std::map<std::string, State>& m, const std::string& name, bool down, bool refused) {
    const std::string id = (&m == &keys_ ? "k:" : "b:") + name;
    if (down && refused) {
        if (blocked_) blockedPresses_.push_back(name);
        if (!m[name].held) atRest_.insert(id);
        return;
    }
    // This release ends the rest, so the next press counts again.
    if (!down && atRest_.erase(id)) return;
    if (down && atRest_.count(id)) return;
    apply(m[name], down);
}

void Input::beginFrame(const std::function<bool(const std::string&)>& usable,
                       const std::function<void(const std::string&)>& clicked) {
    std::vector<Change> q;
    // A change queued by a callback waits for the next frame instead of joining the list being
    // walked.
    q.swap(queue_);
    blockedPresses_.clear();
    for (auto& c : q) {
        switch (c.kind) {
            case Change::Key: press(keys_, c.name, c.down, blocked_); break;
            // Only a press asks usable(), so a button hidden while held can still be released.
            case Change::Button: press(buttons_, c.name, c.down, blocked_ || (c.down && !usable(c.name))); break;
            case Change::Axis: {
                float v = std::clamp(c.value, -1.0f, 1.0f);
                rawAxes_[c.name] = v;
                const std::string id = "a:" + c.name;
                // An axis at 1 when the block began reads 0 afterwards, even at 0.5, until a 0
                // comes.
                if (v == 0) atRest_.erase(id);
                else if (blocked_) atRest_.insert(id);
                axes_[c.name] = blocked_ || atRest_.count(id) ? 0.0f : v;
                break;
            }
            case Change::Click: clicked(c.name); break;
        }
    }
}

void Input::tapKey(const std::string& key) {
    State& s = keys_[key];
    if (s.held) return;
    // A whole tap in one frame, with held left false.
    s.pressed = s.released = true;
}

// Takes the press alone; held and released stay.
void Input::swallow(const std::string& name) {
    for (auto* m : {&keys_, &buttons_})
        if (auto it = m->find(name); it != m->end()) it->second.pressed = false;
}

void Input::endFrame() {
    for (auto* m : {&keys_, &buttons_})
        for (auto& [k, s] : *m) s.pressed = s.released = false;
}

// Controls let go are listed too, as false; axes are not.
std::map<std::string, bool> Input::heldControls() const {
    std::map<std::string, bool> out;
    for (auto& [k, s] : keys_) out[k] = s.held;
    for (auto& [k, s] : buttons_) out[k] = s.held;
    return out;
}

}  // namespace engine
