#include "furniture/CoinUp.h"

#include "engine/core/Engine.h"
#include "engine/render/Render.h"

void CoinUp::update() {
    const float dt = engine().deltaTime();
    object().translate({0, 2 * dt, 0});
    if (object().sprite) object().sprite->color = engine::Color{1, 1, 1, ColorA};
    ColorA = ColorA - 0.5f * dt;
    // Asked again every frame; the first request stands, so it goes 4 s after its first frame.
    engine().destroy(&object(), 4);
}
