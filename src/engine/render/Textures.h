#pragma once
// Pictures loaded once per renderer and shared by every sprite, tile and HUD
// element that names them. SVG files are rasterised near the size they are
// drawn at (one texture per size step), other files load once.
#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

namespace engine {

class Log;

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

private:
    Picture fetch(const std::string& name, float drawnWidth, bool grey);
    Picture load(const std::string& file, bool svg, int width, bool grey);

    SDL_Renderer* renderer_;
    std::string assetDir_;
    Log& log_;
    std::map<std::tuple<std::string, int, bool>, Picture> cache_;
};

}  // namespace engine
