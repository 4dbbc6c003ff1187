/*
 * Shows a help text on its object's HUD for a limited time, once per object name in a run, worded
 * for the input device in use.
 */
#include "menus/Hint.h"

#include "engine/core/Engine.h"

std::set<std::string> Hint::Shown;

void Hint::describe(engine::Fields& f) {
    f.field("keys", keys);
    f.field("touch", touch);
    f.field("pad", pad);
    f.field("seconds", seconds);
    f.field("After", After);
    f.optional("After");
}

void Hint::onStart() {
    if (Shown.count(object().name)) left_ = 0;  // already seen this run
    object().hud->text->text = "";
}

void Hint::update() {
    // Below zero means still waiting; the countdown stops at exactly 0, so a finished hint cannot
    // start again.
    if (left_ < 0 && (!After || After->activeInHierarchy())) {
        left_ = seconds;
        // Marked at the start, so a hint cut short still counts as seen.
        Shown.insert(object().name);
    }
    const engine::Input& in = engine().input();
    const std::string& words = in.device() == engine::Input::Device::Keys ? keys : in.device() == engine::Input::Device::Pad ? pad : touch;
    object().hud->text->text = left_ > 0 ? words : "";
    // Counted in play time: the pause menu stops it with the rest.
    if (left_ > 0) left_ = std::max(0.0f, left_ - engine().deltaTime());
}
