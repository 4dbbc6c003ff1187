#pragma once
// The focus on a screen of buttons, for the keyboard and the gamepad: arrows,
// W/S/A/D, Tab, the d-pad or the stick move it over the enabled HUD buttons
// and toggles in reading order; Return, Space or the pad's A press the one
// focused; the pad's B goes back (the Escape key). A screen of buttons is one
// without an on-screen stick or pad shown (the island menu, the pause menu,
// settings) or a full-screen advert, whose own buttons are then the only ones.
// Keys the focus uses are taken from the game for that frame.
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Engine;

class Focus {
public:
    // After the frame's input is in. `press` clicks a HUD button or toggle;
    // `back` is the Escape key's work when the game's input is blocked.
    void update(Engine& e, Object* cover, const std::function<void(Object&)>& press, const std::function<void()>& back);
    // The element with the focus, while a screen of buttons is up.
    Object* focused() const { return active_ ? focused_.get() : nullptr; }

private:
    static std::vector<Object*> candidates(Engine& e, Object* cover);
    ObjectRef focused_;
    bool active_ = false;
};

}  // namespace engine
