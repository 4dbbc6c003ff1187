/*
 * Turns queued changes into per-frame state: beginFrame drains the queue into keys, buttons and
 * axes, and endFrame clears the pressed and released edges while held stays.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

namespace {
const char* const kKeys[] = {"Space", "E", "Q", "Escape", "Left", "Right", "Up", "Down", "Return", "A", "D", "W", "B", "X", "F11", "F12"};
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

void Input::apply(State& s, bool down) {
    // Edges come from a change of held, so a repeated down is no new press; down and up in one
    // frame leave both edges set.
    if (down && !s.held) s.pressed = true;
    if (!down && s.held) s.released = true;
    s.held = down;
}

void Input::beginFrame(const std::function<bool(const std::string&)>& usable,
                       const std::function<void(const std::string&)>& clicked) {
    // The queue is emptied first, so changes that a callback queues wait for the next frame.
    std::vector<Change> q;
    q.swap(queue_);
    for (auto& c : q) {
        switch (c.kind) {
            case Change::Key: apply(keys_[c.name], c.down); break;
            case Change::Button:
                // A release passes without asking usable, or a button disabled while held would
                // stay held.
                if (!c.down || usable(c.name)) apply(buttons_[c.name], c.down);
                break;
            case Change::Axis: axes_[c.name] = std::clamp(c.value, -1.0f, 1.0f); break;
            case Change::Click: clicked(c.name); break;
        }
    }
}

void Input::endFrame() {
    for (auto* m : {&keys_, &buttons_})
        for (auto& [k, s] : *m) s.pressed = s.released = false;
}

std::map<std::string, bool> Input::heldControls() const {
    std::map<std::string, bool> out;
    for (auto& [k, s] : keys_) out[k] = s.held;
    for (auto& [k, s] : buttons_) out[k] = s.held;
    return out;
}

}  // namespace engine
