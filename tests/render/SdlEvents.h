#pragma once
// Synthetic SDL events of a keyboard and a gamepad (pad 3), for the tests that
// feed Controls as a window would.
#include <SDL.h>

namespace sdl_events {

inline SDL_Event key(Uint32 type, SDL_Keycode k, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    return e;
}

inline SDL_Event padButton(Uint32 type, Uint8 b) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = 3;
    e.cbutton.button = b;
    return e;
}

// The left stick's x, -1..1.
inline SDL_Event padStick(float v) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 3;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = Sint16(v * 32767);
    return e;
}

}  // namespace sdl_events
