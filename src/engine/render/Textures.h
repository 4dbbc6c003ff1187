#pragma once
// Pictures loaded once per renderer and shared by every sprite, tile and HUD
// element that names them. SVG files are rasterised near the size they are
// drawn at (one texture per size step), other files load once.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class Log;
class PicturesAhead;

struct Picture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // texture pixels
    explicit operator bool() const { return texture != nullptr; }
};

class Textures {
public:
    Textures(SDL_Renderer* renderer, std::string assetDir, Log& log);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // `drawnWidth` is the width in output pixels it will cover (0: native size).
    // An empty picture when the file does not load; that is warned once.
    Picture get(const std::string& name, float drawnWidth = 0) { return fetch(name, drawnWidth, false); }
    // The same picture in grey and dimmed: the look of a disabled button.
    Picture greyed(const std::string& name, float drawnWidth = 0) { return fetch(name, drawnWidth, true); }

    // Size steps SVGs are rasterised at: the smallest step not below `width`.
    static int sizeStep(float width);
    size_t loaded() const { return cache_.size(); }

    // One picture as it is loaded: the name, the width it is rasterised at
    // (0: native size) and whether it is greyed.
    using Key = std::tuple<std::string, int, bool>;
    struct Raster {
        SDL_Surface* surface = nullptr;  // RGBA32; null when the file does not load
        std::string error;
    };
    // The surface for `key`; safe on any thread for the pictures that
    // rasterisesAnywhere() accepts (sized SVGs), on the renderer's thread for all.
    static Raster rasterise(const std::string& assetDir, const Key& key);
    static bool rasterisesAnywhere(const Key& key);

    // While collecting, get() loads nothing and answers empty pictures, only
    // noting what it was asked for: a frame drawn so tells which pictures it shows.
    void collect(bool on) { collecting_ = on; }
    const std::vector<Key>& asked() const { return asked_; }
    // Pictures being made ahead: get() takes them from there rather than making them.
    void takeFrom(std::shared_ptr<PicturesAhead> ahead) { ahead_ = std::move(ahead); }

private:
    Picture fetch(const std::string& name, float drawnWidth, bool grey);
    Picture upload(SDL_Surface* s);

    SDL_Renderer* renderer_;
    std::string assetDir_;
    Log& log_;
    std::map<Key, Picture> cache_;
    bool collecting_ = false;
    std::vector<Key> asked_;
    std::shared_ptr<PicturesAhead> ahead_;
};

}  // namespace engine
