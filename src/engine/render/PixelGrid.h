#pragma once
// The output's whole pixels under the window scale. A picture of exactly a
// rect's size, placed on whole output pixels, is copied pixel for pixel: SDL's
// software renderer then takes its plain blit instead of scaling every frame.
#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

struct PixelGrid {
    float density = 1;  // output pixels per logical pixel

    // The output pixel a logical coordinate falls on.
    int pixel(float logical) const { return int(std::lround(std::clamp(logical * density, -1e8f, 1e8f))); }
    // The logical coordinate that SDL turns back into output pixel `px` (it
    // scales by the density in floats and truncates).
    float logical(int px) const {
        float v = px / density;
        for (int i = 0; i < 8; ++i) {
            int back = int(v * density);
            if (back == px) break;
            v = std::nextafter(v, back < px ? HUGE_VALF : -HUGE_VALF);
        }
        return v;
    }
    SDL_FRect rect(int x, int y, int w, int h) const { return {logical(x), logical(y), logical(w), logical(h)}; }
};

}  // namespace engine
