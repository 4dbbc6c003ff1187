#pragma once
// Pictures loaded once per renderer and shared by every sprite, tile and HUD
// element that names them. A picture is made at exactly the pixel size it is
// drawn at (SVGs rasterised so, other files scaled once), so drawing it is a
// plain copy; one that is asked at many sizes (a zoom) falls back to size
// steps, scaled when drawn.
#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/ColorBytes.h"
#include "engine/render/PicturePixels.h"

namespace engine {

class Log;
class PicturesAhead;

struct Picture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // texture pixels
    // What is opaque, see-through or empty where; nothing for pictures drawn scaled.
    const std::vector<Region>* regions = nullptr;
    bool tinted = false;  // the tint asked for is in its pixels: drawn unmodulated
    int flipped = SDL_FLIP_NONE;  // the mirroring in its pixels
    // Of a picture tinted see-through: its opaque parts without an alpha
    // channel, drawn at the tint's opacity (a far cheaper blend than pixel by pixel).
    SDL_Texture* solid = nullptr;
    explicit operator bool() const { return texture != nullptr; }
};

// A picture whose tint is in its pixels is drawn unmodulated.
inline void modulate(const Picture& p, const Color& c) { modulate(p.texture, p.tinted ? Color{} : c); }

class Textures {
public:
    Textures(SDL_Renderer* renderer, std::string assetDir, Log& log);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    static constexpr SDL_Color kWhite{255, 255, 255, 255};
    // `w` x `h` output pixels. `grey`: in grey and dimmed, the look of a
    // disabled button. A `tint` asked for again and again is made into the
    // pixels (modulating each copy is the software renderer's slowest path);
    // until then, and for a tint that keeps changing, the picture comes untinted.
    // An empty picture when the file does not load; that is warned once.
    // `flip` (SDL_RendererFlip bits) mirrors it in its pixels: a mirrored copy
    // costs the software renderer a temporary picture each time.
    Picture sized(const std::string& name, int w, int h, bool grey = false, SDL_Color tint = kWhite, int flip = SDL_FLIP_NONE);
    // Near `drawnWidth` output pixels wide, at a size step (0: native size).
    Picture get(const std::string& name, float drawnWidth = 0) { return fetch(name, drawnWidth, false); }
    Picture greyed(const std::string& name, float drawnWidth = 0) { return fetch(name, drawnWidth, true); }

    // Size steps SVGs are rasterised at: the smallest step not below `width`.
    static int sizeStep(float width);
    // Exact sizes made of one picture before it falls back to size steps, tints
    // made of one picture, and how often a tint is asked for before it is made.
    static constexpr int kExactSizes = 12, kTints = 6, kAsksBeforeTint = 3;
    size_t loaded() const { return cache_.size(); }

    // One picture as it is made: the name, its size (height 0: a size step
    // `width` wide at the picture's own shape; width 0 too: its native size),
    // whether it is greyed, the tint in its pixels as 0xRRGGBBAA, and how it is mirrored.
    using Key = std::tuple<std::string, int, int, bool, Uint32, int>;
    static Key key(const std::string& name, int w, int h = 0, bool grey = false, SDL_Color tint = kWhite, int flip = SDL_FLIP_NONE);
    struct Raster {
        SDL_Surface* surface = nullptr;  // RGBA32; null when the file does not load
        std::string error;
        std::vector<Region> regions;  // of a picture made at its exact size
        SDL_Surface* solid = nullptr;  // Picture::solid's pixels (XBGR8888), when there is one
        void free() {  // when no texture is made of it
            SDL_FreeSurface(surface);
            SDL_FreeSurface(solid);
            surface = solid = nullptr;
        }
    };
    // The surface for `key`; safe on any thread for the pictures that
    // rasterisesAnywhere() accepts (SVGs at a size), on the renderer's thread for all.
    static Raster rasterise(const std::string& assetDir, const Key& key);
    static bool rasterisesAnywhere(const Key& key);

    // While collecting, pictures asked for are not made and come empty, only
    // noted: a frame drawn so tells which pictures it shows.
    void collect(bool on) { collecting_ = on; }
    // While the window's scale keeps changing (a drag of its edge) pictures
    // come at size steps, drawn scaled, rather than rasterised anew for every
    // size; a new scale starts the count of exact sizes afresh.
    void settling(bool on) { settling_ = on; }
    void newScale() { exactSizes_.clear(); }
    const std::vector<Key>& asked() const { return asked_; }
    // Pictures being made ahead: they are taken from there rather than made.
    void takeFrom(std::shared_ptr<PicturesAhead> ahead) { ahead_ = std::move(ahead); }
    // Pictures made so far (each one's raster freed once uploaded).
    uint64_t made() const { return made_; }

private:
    struct Made {
        Picture picture;
        std::vector<Region> regions;
    };
    Picture fetch(const std::string& name, float drawnWidth, bool grey);
    Picture make(const Key& key);
    Picture upload(SDL_Surface* s);
    SDL_Texture* uploadSolid(SDL_Surface* s, Uint8 opacity);

    SDL_Renderer* renderer_;
    std::string assetDir_;
    Log& log_;
    std::map<Key, Made> cache_;
    std::map<std::string, std::set<std::pair<int, int>>> exactSizes_;
    std::map<std::string, int> tints_;
    std::map<Key, int> asks_;
    std::set<std::string> missing_;
    bool collecting_ = false, settling_ = false;
    std::vector<Key> asked_;
    std::shared_ptr<PicturesAhead> ahead_;
    uint64_t made_ = 0;
};

}  // namespace engine
