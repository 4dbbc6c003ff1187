/*
 * Saves the engine's current picture as a PNG without a window, by drawing it with a renderer made
 * for this one picture on a surface in memory.
 */
#include <SDL.h>

#include <stdexcept>

#include "app/Run.h"
#include "engine/render/Renderer.h"
#include "engine/core/Snapshot.h"

namespace app {

// Headless: draws the frame with the software renderer into an 800 x 400 surface.
bool writeScreenshot(engine::Engine& e, const std::string& file, std::string* error) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, engine::kScreenWidth, engine::kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    bool ok = false;
    if (!r) {
        if (error) *error = std::string("cannot draw a screenshot: ") + SDL_GetError();
    } else {
        try {
            // Declared inside the try block so that it is destroyed before the SDL renderer it
            // draws with.
            engine::Renderer painter(r, e.options().assetDir, e.log());
            painter.setTouchControlsShown(e.input().touchControlsShown());
            painter.draw(e);
            // SDL may hold draw commands in a batch; they must reach the surface before its pixels
            // are saved.
            SDL_RenderFlush(r);
            ok = engine::savePng(target, file, error);
        } catch (const std::runtime_error& x) {
            if (error) *error = x.what();
        }
        SDL_DestroyRenderer(r);
    }
    if (target) SDL_FreeSurface(target);
    return ok;
}

}  // namespace app
