/*
 * Copies the letterboxed picture out of the renderer into a new surface and writes surfaces to PNG
 * files, reporting failures through an optional error string.
 */
#include "engine/core/Snapshot.h"

#include <SDL_image.h>

namespace engine {

SDL_Surface* readFrame(SDL_Renderer* r, const Letterbox& area, std::string* error) {
    // The caller owns the returned surface and must free it; savePng() does not.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // Read in output pixels: without the logical size the rect is not scaled.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    SDL_RenderSetLogicalSize(r, 0, 0);
    SDL_Rect rect{area.x, area.y, area.w, area.h};
    int rc = SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
    // Restored before the result is checked, so a failed read also leaves the renderer as it was.
    // A width of 0 means no logical size was set.
    if (lw) SDL_RenderSetLogicalSize(r, lw, lh);
    if (rc != 0) {
        if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool savePng(SDL_Surface* s, const std::string& file, std::string* error) {
    if (IMG_SavePNG(s, file.c_str()) != 0) {
        if (error) *error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
