#pragma once
// Model colours (floats 0..1) as the bytes SDL draws with.
#include <SDL.h>

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

inline Uint8 colorByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

inline SDL_Color colorBytes(const Color& c) { return {colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a)}; }

inline Color multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Sets a texture's colour and opacity modulation.
inline void modulate(SDL_Texture* t, const Color& c) {
    SDL_SetTextureColorMod(t, colorByte(c.r), colorByte(c.g), colorByte(c.b));
    SDL_SetTextureAlphaMod(t, colorByte(c.a));
}

}  // namespace engine
