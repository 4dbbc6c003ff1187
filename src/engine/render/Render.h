#pragma once
// The rendering model: sprites, tile layers, world texts and the camera, with
// the projections between world and screen. Drawing itself is Renderer's.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 400;

struct Sprite {
    std::string image;       // path below assets/sprites/
    Vec2 size{1, 1};         // world units before the object's scale
    Vec2 pivot{0.5f, 0.5f};  // 0,0 = bottom left
    Color color;             // multiplies the picture; a is the opacity
    std::string sortingLayer = "Default";
    int order = 0;
    float parallax = 1;      // 1 moves with the world, 0 stays with the camera
    bool tiled = false;      // repeats the picture horizontally (scenery)
};

struct TextMesh {
    enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    enum class Alignment { Left, Center, Right };
    std::string text;
    Color color;
    Anchor anchor = Anchor::MiddleCenter;
    Alignment alignment = Alignment::Center;
    float characterSize = 0.1f;  // world units per font pixel
    std::string font;            // empty: the game's font
    int fontSize = 32;
    bool bold = false, italic = false;
    bool richText = false;
    float tabSize = 4;
    float lineSpacing = 1;
    float offsetZ = 0;
    // Drawn in the layer named; an empty or unknown name falls back to the id.
    std::string sortingLayer = "Default";
    int sortingLayerId = 0;
    int order = 0;
    bool castShadows = false, receiveShadows = false;
    std::string material;
};

// One Tiled tile layer: global tile ids with the flip flags in the high bits.
struct TileLayer {
    struct Tile {
        std::string image;  // path below assets/
        int width = 64, height = 64;
    };
    int width = 0, height = 0;           // in tiles
    float tileSize = 1;                  // world units per tile
    std::vector<uint32_t> gids;          // row-major, top row first
    std::vector<Tile> tiles;             // index = gid without flags; empty image = none
    float opacity = 1;
    std::string sortingLayer = "Default";
    int order = 0;
    static constexpr uint32_t kFlipH = 0x80000000u, kFlipV = 0x40000000u, kFlipD = 0x20000000u;
};

struct Camera {
    float orthographicSize = 5;  // half the visible height in world units
    Color background{0.53f, 0.81f, 0.92f, 1};
    bool listenerEnabled = true;  // the audio listener on the camera
};

template <> inline Sprite* componentOf<Sprite>(Object& o) { return o.sprite.get(); }
template <> inline TextMesh* componentOf<TextMesh>(Object& o) { return o.text.get(); }
template <> inline Camera* componentOf<Camera>(Object& o) { return o.camera.get(); }
template <> inline const char* Fields::componentName<Sprite>() { return "sprite"; }
template <> inline const char* Fields::componentName<TextMesh>() { return "text"; }
template <> inline const char* Fields::componentName<Camera>() { return "camera"; }

// Screen points are pixels with y down from the top left; z is the depth in front of the camera.
struct Projection {
    Vec3 cameraPosition;
    float orthographicSize = 5;
    int screenWidth = kScreenWidth, screenHeight = kScreenHeight;

    float pixelsPerUnit() const { return screenHeight / (2 * orthographicSize); }
    Vec3 worldToScreen(Vec3 w) const {
        float ppu = pixelsPerUnit();
        return {screenWidth / 2.0f + (w.x - cameraPosition.x) * ppu, screenHeight / 2.0f - (w.y - cameraPosition.y) * ppu,
                w.z - cameraPosition.z};
    }
    Vec3 screenToWorld(Vec3 s) const {
        float ppu = pixelsPerUnit();
        return {cameraPosition.x + (s.x - screenWidth / 2.0f) / ppu, cameraPosition.y - (s.y - screenHeight / 2.0f) / ppu,
                s.z + cameraPosition.z};
    }
};

}  // namespace engine
