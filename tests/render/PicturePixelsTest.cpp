// The passes over a picture's pixels made when it is made: its split into
// opaque, see-through and empty parts, and tints made into its pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/PicturePixels.h"
#include "engine/render/RowCover.h"

namespace {

// An RGBA32 picture whose alpha is `alpha(x, y)`.
SDL_Surface* picture(int w, int h, const std::function<Uint8(int, int)>& alpha) {
    // The caller frees the surface. Rows are found through pitch, which may be larger than w * 4,
    // and RGBA32 keeps the bytes in the order r, g, b, a on every platform.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = 200, p[1] = 100, p[2] = 50, p[3] = alpha(x, y);
        }
    return s;
}

Uint8 alphaAt(SDL_Surface* s, int x, int y) { return static_cast<Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3]; }

TEST(PictureRegions, CoverEveryVisiblePixelOnceAndCallOnlyWhollyOpaquePartsOpaque) {
    // A hill: clear above a wavy edge, one soft row on it, solid below.
    auto hill = [](int x, int y) -> Uint8 {
        // The edge swings between rows 20 and 60, so each column has clear, one soft and solid
        // pixels, and a split into plain bands would blend far too much.
        int edge = int(40 + 20 * std::sin(x / 15.0));
        return y < edge ? 0 : y == edge ? 128 : 255;
    };
    // maxBlended limits how much may go into parts that are not opaque. For the hill it is 0.30 of
    // 30000, so 9000 pixels, though only 300 are soft; 1 sets no limit. For the clear picture 0
    // means no parts at all, since an opaque part may not hold a clear pixel.
    struct Case {
        const char* name;
        int w, h;
        std::function<Uint8(int, int)> alpha;
        double maxBlended;  // of the picture's pixels, at most
    } cases[] = {
        {"solid", 40, 40, [](int, int) { return Uint8(255); }, 0},
        {"clear", 40, 40, [](int, int) { return Uint8(0); }, 0},
        {"hill", 300, 100, hill, 0.30},
        {"a thin post on nothing", 64, 64, [](int x, int) { return Uint8(x >= 30 && x < 35 ? 255 : 0); }, 0.10},
        {"a fine checkerboard", 50, 30, [](int x, int y) { return Uint8((x / 3 + y / 3) % 2 ? 255 : 0); }, 1},
        {"one pixel", 1, 1, [](int, int) { return Uint8(255); }, 0},
        {"odd sizes, a soft half", 37, 19, [](int x, int) { return Uint8(x < 20 ? 255 : 90); }, 1},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        SDL_Surface* s = picture(k.w, k.h, k.alpha);
        // One counter for each pixel, raised by every part that covers it: 2 would show an
        // overlap, 0 a gap.
        std::vector<int> hits(size_t(k.w * k.h), 0);
        long blended = 0;
        for (const engine::Region& g : engine::pictureRegions(s)) {
            const SDL_Rect& r = g.rect;
            // Checked before the loops below, which use the rect to index both hits and the
            // surface.
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= k.w && r.y + r.h <= k.h);
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) {
                    ++hits[size_t(y * k.w + x)];
                    if (g.opaque) { ASSERT_EQ(alphaAt(s, x, y), 255) << "an opaque part holds a see-through pixel at " << x << "," << y; }
                }
            if (!g.opaque) blended += long(r.w) * r.h;
        }
        for (int y = 0; y < k.h; ++y)
            for (int x = 0; x < k.w; ++x) {
                int n = hits[size_t(y * k.w + x)];
                ASSERT_LE(n, 1) << "parts overlap at " << x << "," << y;
                // Clear pixels may be covered or left out, as drawing them changes nothing; a
                // pixel with any alpha must be in exactly one part.
                if (alphaAt(s, x, y) != 0) { ASSERT_EQ(n, 1) << "a visible pixel left out at " << x << "," << y; }
            }
        EXPECT_LE(blended, k.maxBlended * k.w * k.h) << "blended more than needed";
        SDL_FreeSurface(s);
    }
}

TEST(PictureRegions, ASolidPictureIsOneOpaqueCopyAndAClearOneNone) {
    SDL_Surface* solid = picture(123, 45, [](int, int) { return Uint8(255); });
    auto r = engine::pictureRegions(solid);
    // The parts must be merged into one, not left as a grid of blocks, even though 123 x 45 is no
    // round size.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].opaque);
    EXPECT_EQ(r[0].rect.w, 123);
    EXPECT_EQ(r[0].rect.h, 45);
    SDL_Surface* clear = picture(123, 45, [](int, int) { return Uint8(0); });
    EXPECT_TRUE(engine::pictureRegions(clear).empty());
    SDL_FreeSurface(solid);
    SDL_FreeSurface(clear);
}

TEST(PicturePixels, TintMultipliesColourAndOpacityAsModulationWould) {
    // Each channel is value * tint / 255, rounded to the nearest: 200 * 43 / 255 = 33.7 gives 34,
    // and 50 * 128 / 255 = 25.1 gives 25. Colours are not multiplied by the alpha: at alpha 128
    // the red stays 200.
    struct Case {
        SDL_Color tint;
        Uint8 r, g, b, a;  // of the picture's (200, 100, 50, 255)
    } cases[] = {
        {{255, 255, 255, 255}, 200, 100, 50, 255},
        {{255, 255, 255, 128}, 200, 100, 50, 128},
        {{0, 255, 128, 255}, 0, 100, 25, 255},
        {{43, 33, 54, 224}, 34, 13, 11, 224},
    };
    for (auto& k : cases) {
        SDL_Surface* s = picture(2, 2, [](int, int) { return Uint8(255); });
        engine::tint(s, k.tint);
        // Points at pixel (1, 1), the last of the four, so the pass has to reach the second row
        // and column.
        const Uint8* p = static_cast<Uint8*>(s->pixels) + s->pitch + 4;
        EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{k.r, k.g, k.b, k.a}));
        SDL_FreeSurface(s);
    }
}

using Span = engine::RowCover::Span;

TEST(RowCover, RowsCountOnlyWhereTheRectsSpanTheWholeWidthWithoutAGap) {
    // Rects are x, y, width, height, while spans are first row and the row after the last: a rect
    // at y 10 with height 10 gives {10, 20}. Halves over rows 0 to 50 and 20 to 70 share only {20,
    // 50}.
    struct Case {
        const char* name;
        std::vector<SDL_Rect> rects;
        std::vector<Span> rows;
    } cases[] = {
        {"one full rect", {{0, 10, 800, 10}}, {{10, 20}}},
        {"two halves meeting", {{400, 0, 400, 50}, {0, 0, 400, 50}}, {{0, 50}}},
        {"two halves a pixel apart", {{0, 0, 399, 50}, {400, 0, 400, 50}}, {}},
        {"halves of different heights", {{0, 0, 400, 50}, {400, 20, 400, 50}}, {{20, 50}}},
        {"narrower than the view", {{0, 0, 799, 50}}, {}},
        {"a stack of bands", {{0, 0, 800, 8}, {0, 8, 800, 8}, {0, 30, 800, 2}}, {{0, 16}, {30, 32}}},
        {"overlapping pieces", {{0, 5, 500, 10}, {300, 0, 200, 20}, {450, 5, 350, 10}}, {{5, 15}}},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto got = engine::RowCover::fullRows(k.rects, 800);
        // Has to stop the test on a mismatch, because the loop indexes k.rows by the size of got.
        ASSERT_EQ(got.size(), k.rows.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], k.rows[i]) << got[i].y0 << "-" << got[i].y1;
    }
}

TEST(RowCover, SpansJoinAndWhatIsLeftUncoveredComesInPieces) {
    engine::RowCover c;
    // {15, 30} overlaps {10, 20} and makes it {10, 30}; {30, 35} only touches that and still
    // joins, while {40, 50} stays apart.
    c.add({{10, 20}, {40, 50}});
    c.add({{15, 30}});
    c.add({{30, 35}});  // touches: one span
    EXPECT_EQ(c.spans(), (std::vector<Span>{{10, 35}, {40, 50}}));
    // Collects what the callback is given, in order from top to bottom and cut to the range asked
    // for. Where the range is wholly covered the callback is not called and the list stays empty.
    auto pieces = [&](int y0, int y1) {
        std::vector<Span> out;
        c.uncovered(y0, y1, [&](int a, int b) { out.push_back({a, b}); });
        return out;
    };
    EXPECT_EQ(pieces(0, 100), (std::vector<Span>{{0, 10}, {35, 40}, {50, 100}}));
    EXPECT_EQ(pieces(12, 30), (std::vector<Span>{}));
    // Rows 30 to 35 and 40 to 45 are covered by spans that reach beyond the range, which leaves
    // only 35 to 40.
    EXPECT_EQ(pieces(30, 45), (std::vector<Span>{{35, 40}}));
    EXPECT_EQ(pieces(60, 70), (std::vector<Span>{{60, 70}}));
}

}  // namespace
