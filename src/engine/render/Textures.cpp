/*
 * Turns picture files into textures and caches them by name, size, greying, tint and mirroring.
 * sized() and fetch() choose a key and look it up; on a miss make() takes a raster made ahead or
 * calls rasterise(), then uploads it. rasterise() touches only surfaces and no member state, while
 * the uploads need the renderer. Entries stay until the destructor runs, and pictures handed out
 * point into them, so they must not outlive this object.
 */
#include "engine/render/Textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/loading/AssetFile.h"
#include "engine/loading/PictureCost.h"
#include "engine/core/Log.h"
#include "engine/render/PicturesAhead.h"

namespace engine {

namespace {
// Also the limit for exact sizes: anything wider or higher goes to a size step.
constexpr int kLargestStep = 2048;

Uint32 packed(SDL_Color c) { return Uint32(c.r) << 24 | Uint32(c.g) << 16 | Uint32(c.b) << 8 | c.a; }

bool isSvg(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// The size an SVG declares on its root element, in pixels, as the rasteriser
// reads it: width and height, else the view box. Nothing when it is in other units.
std::optional<std::pair<float, float>> svgSize(const std::string& text) {
    size_t at = text.find("<svg");
    if (at == std::string::npos) return std::nullopt;
    size_t end = text.find('>', at);
    // Only the root tag is searched, so a width on an inner element is not taken for the
    // picture's.
    const std::string tag = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    auto attribute = [&](const std::string& name) -> std::optional<std::string> {
        for (size_t p = tag.find(name + "="); p != std::string::npos; p = tag.find(name + "=", p + 1)) {
            if (!std::isspace(static_cast<unsigned char>(tag[p - 1]))) continue;  // not stroke-width
            size_t q = p + name.size() + 1;
            if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) return std::nullopt;
            size_t close = tag.find(tag[q], q + 1);
            if (close == std::string::npos) return std::nullopt;
            return tag.substr(q + 1, close - q - 1);
        }
        return std::nullopt;
    };
    // "120" and "120px" pass; "50%" and "10mm" give nothing, as do zero, negative and NaN values.
    auto pixels = [](const std::string& v) -> std::optional<float> {
        char* rest = nullptr;
        float f = std::strtof(v.c_str(), &rest);
        std::string unit = rest;
        if (!(f > 0) || (!unit.empty() && unit != "px")) return std::nullopt;
        return f;
    };
    auto w = attribute("width"), h = attribute("height");
    // When both are there but one is in other units, the view box is not tried. It is used only
    // when one of them is absent.
    if (w && h) {
        auto pw = pixels(*w), ph = pixels(*h);
        if (pw && ph) return std::make_pair(*pw, *ph);
        return std::nullopt;
    }
    if (auto box = attribute("viewBox")) {
        // The box is x, y, width, height, parted by spaces or commas: "0 0 64 32" gives 64 x 32.
        float v[4];
        const char* c = box->c_str();
        for (float& f : v) {
            char* next = nullptr;
            f = std::strtof(c, &next);
            if (next == c) return std::nullopt;
            c = next;
            while (*c == ',' || std::isspace(static_cast<unsigned char>(*c))) ++c;
        }
        if (v[2] > 0 && v[3] > 0) return std::make_pair(v[2], v[3]);
    }
    return std::nullopt;
}

// Rasterised so that it covers `w` x `h` (the uniform scale of the larger
// ratio): a picture drawn at its own shape overflows by under a pixel.
// Height 0: `w` wide at its own shape.
SDL_Surface* rasteriseSvg(const std::string& file, int w, int h) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SDL_SetError("cannot open %s", file.c_str());
        return nullptr;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The checks come before the rasteriser sees the text, so a file that is too large or costly
    // ends as an ordinary load error.
    std::string why = text.size() > PictureLimits::kMaxBytes ? "too large" : svgCostProblem(text);
    if (!why.empty()) {
        SDL_SetError("%s: %s", file.c_str(), why.c_str());
        return nullptr;
    }
    int askW = w, askH = 0;
    // The side left at 0 follows from the shape. A 64 x 32 picture asked at 100 x 80 compares 80 x
    // 64 = 5120 with 100 x 32 = 3200, so the height leads and the result is 160 x 80, covering
    // both sides. Without a known size the width leads.
    if (auto native = svgSize(text); native && float(h) * native->first > float(w) * native->second) askW = 0, askH = h;
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, askW, askH);
    SDL_RWclose(rw);
    return s;
}

// Exactly `w` x `h`: cut when it overflows by at most a pixel (an SVG at its
// own shape: scaling would only blur it), else scaled once.
SDL_Surface* fit(SDL_Surface* s, int w, int h, bool mayCut) {
    // Takes the surface: it comes back as it is or is freed here, also on failure, when the result
    // is null.
    if (s->w == w && s->h == h) return s;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out) {
        bool cut = mayCut && s->w >= w && s->h >= h && s->w - w <= 1 && s->h - h <= 1;
        // Without this the pixels would be blended onto the empty target rather than copied with
        // their alpha.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        int ok = cut ? SDL_BlitSurface(s, nullptr, out, nullptr) : SDL_SoftStretchLinear(s, nullptr, out, nullptr);
        if (ok != 0) {
            SDL_FreeSurface(out);
            out = nullptr;
        }
    }
    SDL_FreeSurface(s);
    return out;
}
}  // namespace

Textures::Textures(SDL_Renderer* renderer, std::string assetDir, Log& log)
    : renderer_(renderer), assetDir_(std::move(assetDir)), log_(log) {}

Textures::~Textures() {
    for (auto& [key, m] : cache_) {
        if (m.picture.texture) SDL_DestroyTexture(m.picture.texture);
        if (m.picture.solid) SDL_DestroyTexture(m.picture.solid);
    }
}

int Textures::sizeStep(float width) {
    // 8, 12, 16, 24, 32, 48, ...: at most 1.5 x the drawn size, few textures per picture.
    for (int base = 8; base < kLargestStep; base *= 2) {
        // A width of 20 passes 16 and gets 24; 100 passes 96 and gets 128. Anything above 1536
        // gets 2048, also when it is wider than that.
        if (width <= base) return base;
        if (width <= base * 3 / 2) return base * 3 / 2;
    }
    return kLargestStep;
}

Textures::Key Textures::key(const std::string& name, int w, int h, bool grey, SDL_Color tint, int flip) {
    return {name, w, h, grey, packed(tint), flip};
}

Picture Textures::sized(const std::string& name, int w, int h, bool grey, SDL_Color tint, int flip) {
    if (name.empty() || w <= 0 || h <= 0 || missing_.count(name)) return {};
    Key plain = key(name, w, h, grey, kWhite, flip);
    // Asks count only once the untinted picture exists at this exact size. The first call thus
    // makes the plain one, the next two return it, and the fourth makes the tinted one, if the
    // name has fewer than kTints. While collecting, only the plain key is noted.
    if (packed(tint) != packed(kWhite) && !collecting_) {
        Key tinted = key(name, w, h, grey, tint, flip);
        if (auto it = cache_.find(tinted); it != cache_.end()) return it->second.picture;
        if (cache_.count(plain) && ++asks_[tinted] >= kAsksBeforeTint && tints_[name] < kTints) {
            ++tints_[name];
            asks_.erase(tinted);
            return make(tinted);
        }
    }
    if (auto it = cache_.find(plain); it != cache_.end()) return it->second.picture;
    // Comes before the size rules, so a collected frame does not use up exact sizes.
    if (collecting_) return make(plain);
    if (settling_) return fetch(name, float(w), grey);  // not mirrored
    // A size already counted passes even when the set is full, so its grey or mirrored variant can
    // still be made. The 13th different size goes to a size step.
    auto& sizes = exactSizes_[name];
    bool known = sizes.count({w, h});
    if ((!known && int(sizes.size()) >= kExactSizes) || w > kLargestStep || h > kLargestStep) return fetch(name, float(w), grey);  // not mirrored
    sizes.insert({w, h});
    return make(plain);
}

Picture Textures::fetch(const std::string& name, float drawnWidth, bool grey) {
    if (name.empty() || missing_.count(name)) return {};
    // Other files than SVGs get step 0: one native-size entry serves every drawn width.
    int step = isSvg(name) && drawnWidth > 0 ? sizeStep(drawnWidth) : 0;
    Key k = key(name, step, 0, grey);
    auto it = cache_.find(k);
    if (it != cache_.end()) return it->second.picture;
    return make(k);
}

Picture Textures::make(const Key& k) {
    const auto& [name, w, h, grey, tint, flip] = k;
    if (collecting_) {
        // Nothing is cached here, so a key asked twice is listed twice.
        asked_.push_back(k);
        return {};
    }
    std::optional<Raster> ahead = ahead_ ? ahead_->take(k) : std::nullopt;
    // Lets go of the source once it has nothing left; later misses are rasterised here.
    if (ahead_ && ahead_->empty()) ahead_.reset();
    Raster r = ahead ? std::move(*ahead) : rasterise(assetDir_, k);
    ++made_;
    // Tells the two failures apart below: a raster that never came has its own error, while a
    // failed upload left one in SDL.
    bool rasterised = r.surface != nullptr;
    // Map entries do not move when others are added, so the pointer to `m.regions` given out below
    // stays valid.
    Made& m = cache_[k];
    m.picture = upload(r.surface);
    m.picture.solid = uploadSolid(r.solid, Uint8(tint & 0xFF));
    m.regions = std::move(r.regions);
    if (!m.picture) {
        log_.warnOnce("cannot load the picture \"" + name + "\": " + (rasterised ? SDL_GetError() : r.error));
        // One failure bars the name at every size: sized() and fetch() return an empty picture
        // from then on without trying the file again.
        missing_.insert(name);
    }
    if (h > 0 && m.picture.w == w && m.picture.h == h) m.picture.regions = &m.regions;
    m.picture.tinted = tint != packed(kWhite);
    m.picture.flipped = flip;
    return m.picture;
}

bool Textures::rasterisesAnywhere(const Key& key) { return std::get<1>(key) > 0 && isSvg(std::get<0>(key)); }

// The order of steps matters: the surface gets its final size first, then grey, mirroring and
// colour, and only then are the regions read, so they match the pixels as drawn. Opacity comes
// last, since after it no pixel would count as opaque.
Textures::Raster Textures::rasterise(const std::string& assetDir, const Key& key) {
    const auto& [name, width, height, grey, shade, flip] = key;
    std::string file = assetFile(assetDir, name, "sprites");
    const bool svg = isSvg(name);
    SDL_Surface* raw = nullptr;
    // Width 0 asks for the native size, which goes through IMG_Load() for SVGs as well.
    if (svg && width > 0) raw = rasteriseSvg(file, width, height);
    else if (std::string why = pictureCostProblem(file); !why.empty()) SDL_SetError("%s: %s", file.c_str(), why.c_str());
    else raw = IMG_Load(file.c_str());
    Raster r;
    if (raw) {
        r.surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
    }
    if (r.surface && height > 0) r.surface = fit(r.surface, width, height, svg);
    if (!r.surface) {
        r.error = SDL_GetError();
        return r;
    }
    if (grey) greyOut(r.surface);
    if (flip) mirror(r.surface, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL);
    // The colour first: what is opaque then is drawn from an alpha-less copy at the tint's opacity.
    const Uint8 opacity = Uint8(shade);
    // Compares the colour without its alpha. A tint of 0xFF000080 colours the pixels red at full
    // alpha here and leaves the opacity of 128 for later.
    if ((shade | 0xFF) != packed(kWhite)) tint(r.surface, SDL_Color{Uint8(shade >> 24), Uint8(shade >> 16), Uint8(shade >> 8), 255});
    if (height > 0) r.regions = pictureRegions(r.surface);
    if (opacity < 255) {
        bool anyOpaque = std::any_of(r.regions.begin(), r.regions.end(), [](const Region& g) { return g.opaque; });
        if (anyOpaque) r.solid = SDL_ConvertSurfaceFormat(r.surface, SDL_PIXELFORMAT_XBGR8888, 0);
        // Without the solid copy the regions must not claim to be opaque, because the surface
        // becomes see-through in the next step.
        if (!r.solid)
            for (Region& g : r.regions) g.opaque = false;
        tint(r.surface, SDL_Color{255, 255, 255, opacity});
    }
    return r;
}

// Takes the surface; blended at `opacity`.
SDL_Texture* Textures::uploadSolid(SDL_Surface* s, Uint8 opacity) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // The texture has no alpha channel, so its opacity can only come from this modulation.
        SDL_SetTextureAlphaMod(t, opacity);
    }
    return t;
}

// Takes the surface. A texture is never a multiple of four pixels wide: the
// software blitter then copies opaque rows with memcpy, not with its SSE
// streaming stores, which are several times slower for pictures smaller than
// the screen. The extra column repeats the last one and is never drawn.
Picture Textures::upload(SDL_Surface* s) {
    if (!s) return {};
    Picture p;
    // Noted before the widening: a picture 64 wide gets a texture of 65 but still says 64. Drawing
    // must limit the source rectangle to this size, or the extra column shows.
    p.w = s->w;
    p.h = s->h;
    if (s->w % 4 == 0 && s->format->format == SDL_PIXELFORMAT_RGBA32) {
        // If this allocation fails the surface is uploaded at its own width, which costs only
        // speed.
        if (SDL_Surface* wider = SDL_CreateRGBSurfaceWithFormat(0, s->w + 1, s->h, 32, SDL_PIXELFORMAT_RGBA32)) {
            for (int y = 0; y < s->h; ++y) {
                auto* to = static_cast<Uint8*>(wider->pixels) + y * wider->pitch;
                // Copied row by row because the two surfaces have different pitches.
                std::memcpy(to, static_cast<Uint8*>(s->pixels) + y * s->pitch, size_t(s->w) * 4);
                std::memcpy(to + s->w * 4, to + (s->w - 1) * 4, 4);
            }
            SDL_FreeSurface(s);
            s = wider;
        }
    }
    p.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (p.texture) {
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    }
    return p;
}

}  // namespace engine
