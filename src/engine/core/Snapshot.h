#pragma once
// Reading a drawn frame back and writing it as a PNG.
#include <SDL.h>

#include <string>

#include "engine/render/Letterbox.h"

namespace engine {

// The pixels of `area` of what `r` has drawn (before presenting), as an RGBA
// surface to free with SDL_FreeSurface; null with *error set on failure.
SDL_Surface* readFrame(SDL_Renderer* r, const Letterbox& area, std::string* error);
bool savePng(SDL_Surface* s, const std::string& file, std::string* error);

}  // namespace engine
