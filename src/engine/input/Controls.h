#pragma once
// Turns SDL's keyboard, gamepad, touch and mouse events into the input model:
// keys, the axis "Hor" and the buttons "Jump", "Fire", "Hit", "Enter", "buy",
// and clicks of HUD buttons and toggles.
//
//   keyboard   each key by its name to Devices, which gives it its role
//              (the Android back key is Escape)
//   gamepad    each button by its name to Devices; the left stick with a
//              dead zone of 0.2
//   touch      each finger by its id: a finger put down on an on-screen control's
//              hit area (its rect grown by its padding) works that control until
//              lifted; a tap on a HUD button or toggle clicks it when lifted over it;
//              a stick's knob (its first HUD child) follows the finger within the
//              stick's ring and goes back to its place when the finger lifts
//   mouse      the same as one finger; the mouse events SDL makes from touches
//              are ignored, so a tap counts once
//
// A button held by several sources (a key and a finger) is pressed once and
// released when the last lets go. The touch controls are hidden once a key or
// the gamepad is used and come back at the next touch or click.
#include <SDL.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/render/Hud.h"
#include "engine/render/Letterbox.h"
#include "engine/core/Object.h"

namespace engine {

class Engine;

class Controls {
public:
    explicit Controls(Engine& e);
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    // Where the screen lies in the coordinates the events carry: mouse positions
    // in pixels of a spaceW x spaceH area, finger positions as fractions of it.
    // The default is the screen itself, which is what a window whose renderer
    // has a logical size delivers (SDL maps the events to it).
    void setViewport(Letterbox area, int spaceW, int spaceH);

    // True when the event was input and has been taken into the model.
    bool handle(const SDL_Event& ev);
    // Lets go of everything held (the window lost focus: no key-up will come).
    void releaseAll();
    bool touchControlsShown() const;

    // Told every change fed to the model, in input-script words:
    // ("Hor", "0.5"), ("Jump", "down"), ("Space", "up"), ("click", "Restart").
    std::function<void(const std::string& control, const std::string& value)> onChange;

private:
    struct Pointer {
        ObjectRef control;  // the on-screen control it works, if any
        VirtualControl::Kind kind = VirtualControl::Kind::Button;
        std::string button;
        float hor = 0;
        ObjectRef hud;  // the HUD button or toggle it went down on, if no control
        ObjectRef knob;  // a stick's knob it moves, and where the knob rests
        Rect knobRest;
    };
    void pointerDown(const std::string& id, float x, float y);
    void pointerMove(const std::string& id, float x, float y);
    void pointerUp(const std::string& id, float x, float y);
    float horOf(const Pointer& p, float x) const;
    static void moveKnob(Pointer& p, float x, float y);
    static void restKnob(Pointer& p);
    Object* controlAt(float x, float y) const;
    Object* clickableAt(float x, float y) const;

    void hold(const std::string& name, const std::string& source, bool down);
    void updateHor();

    Engine& engine_;
    Letterbox area_;
    int spaceW_ = kScreenWidth, spaceH_ = kScreenHeight;
    std::map<std::string, Pointer> pointers_;
    float stickX_ = 0, stickY_ = 0;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace engine
