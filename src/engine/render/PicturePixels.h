#pragma once
// Passes over a picture's pixels (RGBA32 surfaces) made once, when the picture
// is made, so that drawing it is a plain copy.
#include <SDL.h>

#include <vector>

namespace engine {

// A rectangle of a picture that is either wholly opaque (copied without
// blending) or holds see-through pixels (blended).
struct Region {
    SDL_Rect rect;  // picture pixels
    bool opaque;
};

// The rectangles do not overlap and cover every pixel that is not fully
// transparent; what is wholly transparent is in none of them and not drawn.
std::vector<Region> pictureRegions(SDL_Surface* rgba);

// In grey and dimmed: the look of a disabled button.
void greyOut(SDL_Surface* rgba);

// Mirrored left to right and/or top to bottom.
void mirror(SDL_Surface* rgba, bool leftRight, bool upDown);

// Colour and opacity multiplied in, as the renderer's colour and alpha
// modulation would do at every copy.
void tint(SDL_Surface* rgba, SDL_Color c);

}  // namespace engine
