#pragma once
// Draws blocks of text (several lines, aligned, coloured) for world texts and
// HUD texts alike. The picture of each line is kept while it keeps being drawn,
// so a counter that changes every second costs one new texture a second; a
// line drawn in one colour frame after frame gets that colour in its pixels.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Textures.h"

namespace engine {

class Fonts;

struct TextStyle {
    std::string font;  // empty: the game's font
    int px = 24;       // glyph size in output pixels
    bool bold = false, italic = false;
    Color color;
    float lineSpacing = 1;
    enum class Align { Left, Center, Right } align = Align::Left;
};

class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, Fonts& fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    struct Size {
        float w = 0, h = 0;
    };
    // The block in drawn units: output pixels divided by `density`.
    Size measure(const std::string& text, const TextStyle& style, float density = 1);
    // Top left at (x, y); turned by `angle` degrees clockwise around `pivot`
    // (relative to the top left). Glyphs are rasterised at px x density and
    // drawn 1 / density as large, sharp on a scaled output.
    void draw(const std::string& text, const TextStyle& style, float x, float y, float density = 1, double angle = 0,
              SDL_FPoint pivot = {0, 0});
    // Drops the pictures of lines not drawn for a while.
    void endFrame();
    uint64_t copies() const { return copies_; }

private:
    struct Line {
        Picture pic;
        uint64_t lastUsed = 0;
        int asks = 0;
        int width = -1;  // in pixels, once measured
    };
    std::vector<std::string> lines(const std::string& text) const;
    // In its colour once that colour has been asked for a few times (a fade
    // keeps the white picture, modulated); white until then.
    Picture line(TTF_Font* font, const std::string& text, SDL_Color colour);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    // By font, text and colour (0xRRGGBBAA); white is the one every colour can be drawn from.
    std::map<std::tuple<TTF_Font*, std::string, uint32_t>, Line> cache_;
    uint64_t frame_ = 0;
    uint64_t copies_ = 0;
};

}  // namespace engine
