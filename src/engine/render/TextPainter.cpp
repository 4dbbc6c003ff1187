/*
 * Splits a text into lines and draws each one from a cached picture keyed by font, line and
 * colour. draw() first calls measure(), which caches pixel widths in the white entries, then
 * fetches each line's picture and steps down by the line skip. Both stamp the entries they use
 * with the current frame, and endFrame() advances that count and drops stale entries. It has to be
 * called once a frame, or nothing is ever dropped.
 */
#include "engine/render/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/render/ColorBytes.h"
#include "engine/render/Fonts.h"
#include "engine/render/PicturePixels.h"
#include "engine/render/PixelGrid.h"

namespace engine {

namespace {
// The sweep runs every 60th frame, so an unused entry goes 121 to 180 frames after its last use.
constexpr uint64_t kKeepFrames = 120;
}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

TextPainter::~TextPainter() {
    for (auto& [k, l] : cache_)
        if (l.pic.texture) SDL_DestroyTexture(l.pic.texture);
}

// A line break at the very end adds no line: "a\n" gives one, "a\n\nb" three. Empty text still
// gives one empty line, so the `size() - 1` in measure() cannot wrap below zero.
std::vector<std::string> TextPainter::lines(const std::string& text) const {
    std::vector<std::string> out;
    std::stringstream ss(text);
    for (std::string l; std::getline(ss, l);) out.push_back(l);
    if (out.empty()) out.emplace_back();
    return out;
}

namespace {
auto lineKey(TTF_Font* font, const std::string& text, SDL_Color c) {
    return std::make_tuple(font, text, uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
}
}  // namespace

Picture TextPainter::line(TTF_Font* font, const std::string& text, SDL_Color colour) {
    if (text.empty()) return {};
    auto key = [&](SDL_Color c) { return lineKey(font, text, c); };
    auto make = [&](Line& l, SDL_Color c) {
        // White glyphs, coloured when drawn or in their pixels.
        SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(raw);
        if (!s) return;
        if (key(c) != key(Textures::kWhite)) {
            tint(s, c);
            l.pic.tinted = true;
        }
        l.pic.texture = SDL_CreateTextureFromSurface(renderer_, s);
        l.pic.w = s->w;
        l.pic.h = s->h;
        SDL_FreeSurface(s);
        if (l.pic.texture) SDL_SetTextureBlendMode(l.pic.texture, SDL_BLENDMODE_BLEND);
    };
    // The first two asks for a colour fall through to the white picture and the third makes the
    // coloured one. When that fails, white is returned again and the next ask retries.
    if (key(colour) != key(Textures::kWhite)) {
        Line& l = cache_[key(colour)];
        l.lastUsed = frame_;
        if (l.pic) return l.pic;
        if (++l.asks >= Textures::kAsksBeforeTint) {
            make(l, colour);
            if (l.pic) return l.pic;
        }
    }
    Line& white = cache_[key(Textures::kWhite)];
    white.lastUsed = frame_;
    if (!white.pic) make(white, Textures::kWhite);
    return white.pic;
}

TextPainter::Size TextPainter::measure(const std::string& text, const TextStyle& st, float density) {
    TTF_Font* f = fonts_.get(st.font, static_cast<int>(std::lround(st.px * density)), st.bold, st.italic);
    if (!f) return {};
    auto ls = lines(text);
    float skip = TTF_FontLineSkip(f) * st.lineSpacing;
    Size s;
    for (auto& l : ls) {
        // An empty line adds no width but still counts in the height below.
        if (l.empty()) continue;
        // Measured once while the line keeps being drawn: shaping it is not free.
        Line& kept = cache_[lineKey(f, l, Textures::kWhite)];
        kept.lastUsed = frame_;
        if (kept.width < 0) {
            int w = 0, h = 0;
            TTF_SizeUTF8(f, l.c_str(), &w, &h);
            kept.width = w;
        }
        s.w = std::max(s.w, static_cast<float>(kept.width));
    }
    // Three lines with a skip of 30 and a font height of 28 make 2 x 30 + 28 = 88 pixels, before
    // the division by density.
    s.h = skip * (ls.size() - 1) + TTF_FontHeight(f);
    return {s.w / density, s.h / density};
}

void TextPainter::draw(const std::string& text, const TextStyle& st, float x, float y, float density, double angle, SDL_FPoint pivot) {
    TTF_Font* f = fonts_.get(st.font, static_cast<int>(std::lround(st.px * density)), st.bold, st.italic);
    if (!f || st.color.a <= 0) return;
    Size block = measure(text, st, density);
    float skip = TTF_FontLineSkip(f) * st.lineSpacing / density;
    float ly = 0;
    for (auto& l : lines(text)) {
        Picture p = line(f, l, colorBytes(st.color));
        if (p) {
            float w = p.w / density, h = p.h / density;
            float lx = st.align == TextStyle::Align::Left ? 0 : st.align == TextStyle::Align::Center ? (block.w - w) / 2 : block.w - w;
            SDL_FRect dst{x + lx, y + ly, w, h};
            modulate(p, st.color);
            if (angle == 0) {
                // On whole output pixels, at the glyphs' own size: a plain copy.
                PixelGrid grid{density};
                dst = grid.rect(grid.pixel(dst.x), grid.pixel(dst.y), p.w, p.h);
                SDL_RenderCopyF(renderer_, p.texture, nullptr, &dst);
            } else {
                // SDL takes the centre relative to the rectangle drawn, while the pivot is
                // relative to the block. With pivot (50, 20), a line offset by (10, 30) turns
                // around (40, -10), so all lines turn as one block.
                SDL_FPoint c{pivot.x - lx, pivot.y - ly};
                SDL_RenderCopyExF(renderer_, p.texture, nullptr, &dst, angle, &c, SDL_FLIP_NONE);
            }
            ++copies_;
        }
        // Empty lines have no picture but still move the next line down.
        ly += skip;
    }
}

void TextPainter::endFrame() {
    ++frame_;
    if (frame_ % 60) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // Entries that were only measured have no texture. The iterator comes from erase(), as the
        // old one is invalid by then.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.pic.texture) SDL_DestroyTexture(it->second.pic.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
