#pragma once
// Solid where drawn: every solid tile's and platform's collider held against
// the opaque pixels of its picture at the game's own size (800 x 400, 40 px a
// unit). A side where they part by more than 2 px is a finding: a wall the
// player cannot see, or a picture the hero sinks into.
#include <string>
#include <vector>

#include "app/LevelRules.h"

struct SDL_Surface;

namespace app {

constexpr int kPixelsPerUnit = 40;  // 400 px show the camera's 10 units
constexpr int kEdgeTolerance = 2;   // px

// How far in from each side of an RGBA32 picture its opaque part begins: the
// first row from the top or bottom at least a quarter covered by pixels of
// opacity 128 or more, and likewise the first column from either side over
// the rows between those. A picture with no such row has insets of its size.
struct Insets {
    int top = 0, bottom = 0, left = 0, right = 0;
};
Insets opaqueInsets(SDL_Surface* rgba);

// The opaque part of a picture drawn w x h units with its pivot at the
// origin, in units: {left, bottom, right, top}; false when it does not load.
bool opaqueBounds(const std::string& assetDir, const std::string& image, float w, float h, float pivotX, float pivotY, float out[4]);

// The solid tiles of a tileset file (scenes/NAME.tsj in `assetDir`).
std::vector<Finding> tilesetFindings(const std::string& assetDir, const std::string& tileset);
// The objects of a scene whose solid box collider and picture part, one
// finding per template (the first placed one); and the scene's tiles with a
// finding of `tiles` (tilesetFindings), one each.
std::vector<Finding> sceneSolidFindings(const std::string& assetDir, const engine::SceneDef& scene, const std::string& file,
                                        const std::vector<Finding>& tiles);

}  // namespace app
