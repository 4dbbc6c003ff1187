#include "engine/render/PicturePixels.h"

#include <algorithm>

namespace engine {

namespace {
// Rows looked at together, and the narrowest opaque or empty run worth a copy
// of its own: a copy costs about what blending a few hundred pixels does.
constexpr int kBand = 8, kMinRun = 24;

enum Kind : unsigned char { Empty, Solid, Mixed };

struct Run {
    int x0, x1;
    Kind kind;
};

// The runs of one band of rows: each column is empty, solid or mixed over
// the band; narrow empty or solid runs go to the blended neighbours.
std::vector<Run> bandRuns(SDL_Surface* s, int y0, int y1, std::vector<Kind>& column) {
    const auto* pixels = static_cast<const Uint8*>(s->pixels);
    for (int x = 0; x < s->w; ++x) {
        bool any = false, all = true;
        for (int y = y0; y < y1; ++y) {
            Uint8 a = pixels[size_t(y) * s->pitch + size_t(x) * 4 + 3];  // RGBA32: alpha is the fourth byte
            any |= a != 0;
            all &= a == 255;
        }
        column[x] = all ? Solid : any ? Mixed : Empty;
    }
    std::vector<Run> runs;
    for (int x = 0; x < s->w;) {
        int e = x;
        while (e < s->w && column[e] == column[x]) ++e;
        runs.push_back({x, e, column[x]});
        x = e;
    }
    if (runs.size() > 1)
        for (auto& r : runs)
            if (r.kind != Mixed && r.x1 - r.x0 < kMinRun) r.kind = Mixed;
    std::vector<Run> merged;
    for (auto& r : runs) {
        if (!merged.empty() && merged.back().kind == r.kind) merged.back().x1 = r.x1;
        else merged.push_back(r);
    }
    return merged;
}
}  // namespace

std::vector<Region> pictureRegions(SDL_Surface* s) {
    std::vector<Region> out;
    if (!s || s->w <= 0 || s->h <= 0 || s->format->format != SDL_PIXELFORMAT_RGBA32) {
        if (s && s->w > 0 && s->h > 0) out.push_back({{0, 0, s->w, s->h}, false});
        return out;
    }
    SDL_LockSurface(s);
    std::vector<Kind> column(size_t(s->w));
    // Rectangles still growing downwards: a run that repeats the one above it extends it.
    std::vector<std::pair<Run, int>> open;  // the run and its rectangle's first row
    auto close = [&](const Run& r, int top, int bottom) {
        if (r.kind != Empty) out.push_back({{r.x0, top, r.x1 - r.x0, bottom - top}, r.kind == Solid});
    };
    for (int y0 = 0; y0 < s->h; y0 += kBand) {
        int y1 = std::min(s->h, y0 + kBand);
        std::vector<Run> runs = bandRuns(s, y0, y1, column);
        std::vector<std::pair<Run, int>> next;
        for (auto& r : runs) {
            auto same = std::find_if(open.begin(), open.end(), [&](auto& o) { return o.first.x0 == r.x0 && o.first.x1 == r.x1 && o.first.kind == r.kind; });
            if (same != open.end()) {
                next.push_back(*same);
                same->first.kind = Empty, same->first.x1 = -1;  // taken
            } else {
                next.emplace_back(r, y0);
            }
        }
        for (auto& [r, top] : open)
            if (r.x1 >= 0) close(r, top, y0);
        open = std::move(next);
    }
    for (auto& [r, top] : open) close(r, top, s->h);
    SDL_UnlockSurface(s);
    return out;
}

void greyOut(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + x * 4;  // RGBA32: bytes r, g, b, a
            float lum = 0.30f * p[0] + 0.59f * p[1] + 0.11f * p[2];
            auto v = static_cast<Uint8>(std::min(255.0f, lum * 0.5f + 60));
            p[0] = p[1] = p[2] = v;
        }
    }
    SDL_UnlockSurface(s);
}

void mirror(SDL_Surface* s, bool leftRight, bool upDown) {
    SDL_LockSurface(s);
    auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); };
    if (leftRight)
        for (int y = 0; y < s->h; ++y) std::reverse(row(y), row(y) + s->w);
    if (upDown)
        for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
    SDL_UnlockSurface(s);
}

void tint(SDL_Surface* s, SDL_Color c) {
    const Uint8 by[4] = {c.r, c.g, c.b, c.a};
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w * 4; ++x) row[x] = Uint8((row[x] * by[x & 3] + 127) / 255);
    }
    SDL_UnlockSurface(s);
}

}  // namespace engine
