#pragma once
// What the game's behaviours see of the input model during a frame (pressed-
// and released-this-frame last only while the frame runs), kept for the test
// to read after the frame.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace render_test {

struct Seen {
    bool down = false, held = false, up = false;
};

class InputProbe : public engine::Behaviour {
    TI_BEHAVIOUR(InputProbe)
public:
    std::map<std::string, Seen> seen;
    float hor = 0;
    void update() override {
        engine::Input& in = engine().input();
        seen.clear();
        for (const char* b : {"Jump", "Fire", "Hit", "Enter", "buy"}) seen[b] = {in.buttonDown(b), in.button(b), in.buttonUp(b)};
        for (const char* k : {"Space", "E", "Q", "Escape"}) seen[k] = {in.getKeyDown(k), in.getKey(k), in.getKeyUp(k)};
        hor = in.axis("Hor");
    }
    // Puts a probe on a new object of the current scene.
    static InputProbe& attach(engine::Engine& e) {
        engine::Object* o = e.createObject("InputProbe");
        return *static_cast<InputProbe*>(e.addBehaviour(*o, std::make_unique<InputProbe>()));
    }
};

}  // namespace render_test
