#include "engine/render/Textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/loading/AssetFile.h"
#include "engine/core/Log.h"
#include "engine/render/PicturesAhead.h"

namespace engine {

namespace {
constexpr int kLargestStep = 2048;

bool isSvg(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

void greyOut(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + x * 4;  // RGBA32: bytes r, g, b, a
            float lum = 0.30f * p[0] + 0.59f * p[1] + 0.11f * p[2];
            auto v = static_cast<Uint8>(std::min(255.0f, lum * 0.5f + 60));
            p[0] = p[1] = p[2] = v;
        }
    }
    SDL_UnlockSurface(s);
}
}  // namespace

Textures::Textures(SDL_Renderer* renderer, std::string assetDir, Log& log)
    : renderer_(renderer), assetDir_(std::move(assetDir)), log_(log) {}

Textures::~Textures() {
    for (auto& [key, p] : cache_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

int Textures::sizeStep(float width) {
    // 8, 12, 16, 24, 32, 48, ...: at most 1.5 x the drawn size, few textures per picture.
    for (int base = 8; base < kLargestStep; base *= 2) {
        if (width <= base) return base;
        if (width <= base * 3 / 2) return base * 3 / 2;
    }
    return kLargestStep;
}

Picture Textures::fetch(const std::string& name, float drawnWidth, bool grey) {
    if (name.empty()) return {};
    int step = isSvg(name) && drawnWidth > 0 ? sizeStep(drawnWidth) : 0;
    Key key{name, step, grey};
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    if (collecting_) {
        asked_.push_back(key);
        return {};
    }
    std::optional<Raster> ahead = ahead_ ? ahead_->take(key) : std::nullopt;
    if (ahead_ && ahead_->empty()) ahead_.reset();
    Raster r = ahead ? std::move(*ahead) : rasterise(assetDir_, key);
    bool rasterised = r.surface != nullptr;
    Picture p = upload(r.surface);
    if (!p) log_.warnOnce("cannot load the picture \"" + name + "\": " + (rasterised ? SDL_GetError() : r.error));
    cache_[key] = p;
    return p;
}

bool Textures::rasterisesAnywhere(const Key& key) { return std::get<1>(key) > 0 && isSvg(std::get<0>(key)); }

Textures::Raster Textures::rasterise(const std::string& assetDir, const Key& key) {
    const auto& [name, width, grey] = key;
    std::string file = assetFile(assetDir, name, "sprites");
    SDL_Surface* raw = nullptr;
    if (width > 0 && isSvg(name)) {
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            raw = IMG_LoadSizedSVG_RW(rw, width, 0);
            SDL_RWclose(rw);
        }
    } else {
        raw = IMG_Load(file.c_str());
    }
    Raster r;
    if (raw) {
        r.surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
    }
    if (!r.surface) r.error = SDL_GetError();
    else if (grey) greyOut(r.surface);
    return r;
}

// Takes the surface.
Picture Textures::upload(SDL_Surface* s) {
    if (!s) return {};
    Picture p;
    p.texture = SDL_CreateTextureFromSurface(renderer_, s);
    p.w = s->w;
    p.h = s->h;
    SDL_FreeSurface(s);
    if (p.texture) {
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    }
    return p;
}

}  // namespace engine
