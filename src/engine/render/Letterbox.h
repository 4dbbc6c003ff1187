#pragma once
// Where the 800 x 400 picture lies in an output of another size: scaled to fit,
// centred, with bars on the two other sides. The same rule as
// SDL_RenderSetLogicalSize, so pixels read back and pointer positions agree.
#include <cmath>

#include "engine/render/Render.h"

namespace engine {

struct Letterbox {
    int x = 0, y = 0, w = kScreenWidth, h = kScreenHeight;

    static Letterbox fit(int outW, int outH) {
        const float want = float(kScreenWidth) / kScreenHeight, real = float(outW) / outH;
        Letterbox b;
        if (std::fabs(want - real) < 0.0001f) {
            b = {0, 0, outW, outH};
        } else if (want > real) {
            float scale = float(outW) / kScreenWidth;
            b.w = outW;
            b.h = int(std::floor(kScreenHeight * scale));
            b.x = 0;
            b.y = (outH - b.h) / 2;
        } else {
            float scale = float(outH) / kScreenHeight;
            b.h = outH;
            b.w = int(std::floor(kScreenWidth * scale));
            b.y = 0;
            b.x = (outW - b.w) / 2;
        }
        return b;
    }
    // A point of the output, in pixels of the 800 x 400 screen.
    float screenX(float outX) const { return (outX - x) * kScreenWidth / w; }
    float screenY(float outY) const { return (outY - y) * kScreenHeight / h; }
};

}  // namespace engine
