/*
 * Checks picture loading with one engine::Textures that draws into a small software surface, so no
 * window is needed. Texture pointers, widths and regions show whether an ask was answered from the
 * cache, at a size step or at the exact size. Pictures rasterised by PicturesAhead are compared
 * with those made in place, then handed to Textures through takeFrom. The order of asks within a
 * test matters, since the cache, the counts of sizes and tints and the log's warnings build up
 * from call to call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>

#include "Canvas.h"
#include "engine/render/Fonts.h"
#include "engine/core/Log.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/Textures.h"

namespace {

// GoogleTest builds a new fixture for each test, so the cache and log.warnings start empty.
// surface must stay declared before r: members are initialised in that order, and the renderer is
// created on the surface.
struct TexturesFixture : ::testing::Test {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    engine::Log log;
    std::unique_ptr<engine::Textures> t;
    void SetUp() override {
        log.echo = false;
        t = std::make_unique<engine::Textures>(r, TI_FIXTURE_DIR "/render", log);
    }
    // t was given the renderer and goes first, while that still exists; the surface goes last
    // because the renderer draws into it.
    void TearDown() override {
        t.reset();
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
};

TEST_F(TexturesFixture, ApictureIsLoadedOncePerSizeStepAndShared) {
    // 40 and 44 share a size step, so the second ask must return the first one's texture. The
    // width that comes back is that of the step, not the 40 asked for.
    engine::Picture a = t->get("sprites/red.svg", 40), b = t->get("sprites/red.svg", 44);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(a.w, engine::Textures::sizeStep(40));
    engine::Picture big = t->get("sprites/red.svg", 300);
    EXPECT_NE(big.texture, a.texture);
    EXPECT_GE(big.w, 300) << "an SVG is rasterised at least as large as it is drawn";
    EXPECT_LE(big.w, 450);
    // A PNG has one size, whatever it is drawn at.
    EXPECT_EQ(t->get("sprites/brick.png", 10).texture, t->get("sprites/brick.png", 500).texture);
    // Names below sprites/ work too.
    EXPECT_EQ(t->get("red.svg", 40).w, a.w);
}

TEST_F(TexturesFixture, MissingPictureIsEmptyAndWarnedOnce) {
    EXPECT_FALSE(t->get("sprites/nothing.svg", 40));
    EXPECT_FALSE(t->get("sprites/nothing.svg", 40));
    // 400 lies in another size step than 40, so the single warning is shown to be per name and not
    // per size.
    EXPECT_FALSE(t->get("sprites/nothing.svg", 400));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("sprites/nothing.svg"), std::string::npos);
}

TEST_F(TexturesFixture, SizeStepsNeverFallBelowTheDrawnWidth) {
    for (float w : {1.0f, 8.0f, 9.0f, 13.0f, 40.0f, 97.0f, 1000.0f, 2048.0f}) {
        int s = engine::Textures::sizeStep(w);
        EXPECT_GE(s, w);
        // Up to a width of 5 the floor of 8 decides, since 1.5 * 5 is only 7.5. Above that the
        // factor does: 9 may give at most 13.5, and 40 at most 60.
        EXPECT_LE(s, std::max(8.0f, w * 1.5f));
    }
    EXPECT_EQ(engine::Textures::sizeStep(5000), 2048) << "capped";
}

// Pictures made on worker threads are the very pictures made in place, each
// under its own key, and a failure keeps its message.
TEST_F(TexturesFixture, PicturesMadeAheadAreThoseMadeInPlaceEachUnderItsKey) {
    using Key = engine::Textures::Key;
    const std::string dir = TI_FIXTURE_DIR "/render";
    using engine::Textures;
    // The keys cover width only, greyed, exact width and height, a tint with alpha 128, and a file
    // that does not exist, because a failure has to come through the workers just as a picture
    // does.
    const std::vector<Key> keys{Textures::key("sprites/red.svg", 48),         Textures::key("sprites/hero.svg", 96),
                                Textures::key("sprites/cloud.svg", 384, 0, true), Textures::key("sprites/halves.svg", 16),
                                Textures::key("sprites/nothing.svg", 48),     Textures::key("sprites/halves.svg", 103, 51),
                                Textures::key("sprites/red.svg", 40, 40, false, {255, 255, 255, 128})};
    for (int threads : {0, 1, 3}) {
        SCOPED_TRACE("threads " + std::to_string(threads));
        engine::PicturesAhead ahead(dir, keys, threads);
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) {  // asked in another order than made
            // This runs right after construction, when workers may still be busy, so an unfinished
            // picture must not come back as an empty optional. A picture that failed is still a
            // Raster, with an error and no surface.
            std::optional<engine::Textures::Raster> got = ahead.take(*it);
            ASSERT_TRUE(got) << std::get<0>(*it);
            engine::Textures::Raster here = engine::Textures::rasterise(dir, *it);
            ASSERT_EQ(!got->surface, !here.surface) << std::get<0>(*it);
            if (!here.surface) {
                EXPECT_EQ(got->error, here.error);
                continue;
            }
            ASSERT_EQ(got->surface->w, here.surface->w);
            ASSERT_EQ(got->surface->h, here.surface->h);
            // Rows are compared one by one because SDL may pad a row up to its pitch, and padding
            // need not match. Only w * 4 bytes count, which is 412 for a row of 103 pixels.
            for (int y = 0; y < here.surface->h; ++y)
                ASSERT_EQ(0, std::memcmp(static_cast<Uint8*>(got->surface->pixels) + y * got->surface->pitch,
                                         static_cast<Uint8*>(here.surface->pixels) + y * here.surface->pitch, size_t(here.surface->w) * 4))
                    << std::get<0>(*it) << " row " << y;
            EXPECT_EQ(got->regions.size(), here.regions.size()) << std::get<0>(*it);
            // Both rasters are the test's to release by now; a failed pair has no surface and has
            // already left through continue.
            got->free();
            here.free();
        }
        EXPECT_FALSE(ahead.take(keys[0])) << "each picture is given once";
        EXPECT_FALSE(ahead.take(engine::Textures::key("sprites/red.svg", 12))) << "not among the wanted";
        EXPECT_TRUE(ahead.empty());
    }
    // Left untaken: the destructor waits for the workers and frees what they made (the leak checker sees it).
    engine::PicturesAhead dropped(dir, keys, 2);
}

TEST_F(TexturesFixture, CollectingNotesWhatIsAskedAndGetTakesPicturesMadeAhead) {
    t->collect(true);
    EXPECT_FALSE(t->get("sprites/red.svg", 40));
    EXPECT_FALSE(t->greyed("sprites/cloud.svg", 300));
    EXPECT_FALSE(t->get("sprites/brick.png", 10));
    // A missing file is noted like the others and must not warn yet: the one warning counted at
    // the end belongs to the get after collecting.
    EXPECT_FALSE(t->get("sprites/nothing.svg", 40));
    // The tint is absent from the key expected below, in line with tints reaching the pixels only
    // after repeated asks.
    EXPECT_FALSE(t->sized("sprites/halves.svg", 103, 51, false, {255, 255, 255, 128}));
    EXPECT_EQ(t->loaded(), 0u) << "nothing loaded while collecting";
    using Key = engine::Textures::Key;
    std::vector<Key> asked = t->asked();
    using engine::Textures;
    // Keys come in the order asked and carry the size to be made: 40 becomes its size step, the
    // PNG gets 0 because its size does not depend on the drawn width, and sized keeps 103 by 51.
    EXPECT_EQ(asked, (std::vector<Key>{Textures::key("sprites/red.svg", Textures::sizeStep(40)),
                                       Textures::key("sprites/cloud.svg", Textures::sizeStep(300), 0, true),
                                       Textures::key("sprites/brick.png", 0), Textures::key("sprites/nothing.svg", Textures::sizeStep(40)),
                                       Textures::key("sprites/halves.svg", 103, 51)}));
    // Collecting has to end first, or the asks below would go on returning empty pictures.
    t->collect(false);
    // Shared, so that the test can still look into it after takeFrom and see that get removed the
    // red picture.
    auto ahead = std::make_shared<engine::PicturesAhead>(TI_FIXTURE_DIR "/render", asked, 2);
    t->takeFrom(ahead);
    engine::Picture red = t->get("sprites/red.svg", 40), cloud = t->greyed("sprites/cloud.svg", 300);
    ASSERT_TRUE(red);
    ASSERT_TRUE(cloud);
    EXPECT_EQ(red.w, engine::Textures::sizeStep(40));
    EXPECT_EQ(cloud.w, engine::Textures::sizeStep(300));
    EXPECT_TRUE(t->get("sprites/brick.png", 10)) << "a PNG is made in place";
    engine::Picture halves = t->sized("sprites/halves.svg", 103, 51);
    EXPECT_EQ(halves.w, 103);
    EXPECT_NE(halves.regions, nullptr);
    EXPECT_FALSE(t->get("sprites/nothing.svg", 40));
    EXPECT_FALSE(ahead->take(asked[0])) << "taken by get";
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("sprites/nothing.svg"), std::string::npos) << log.warnings[0];
    EXPECT_EQ(t->get("sprites/red.svg", 44).texture, red.texture) << "cached as before";
}

TEST_F(TexturesFixture, SizedPicturesAreExactlyTheSizeAskedAndShared) {
    struct Case {
        const char* name;
        int w, h;
    } cases[] = {
        {"sprites/red.svg", 40, 40},    {"sprites/red.svg", 41, 40},   // its own shape, and a pixel wider
        {"sprites/halves.svg", 80, 40}, {"sprites/halves.svg", 103, 51}, {"sprites/halves.svg", 37, 60},  // squeezed
        {"sprites/brick.png", 64, 64},  {"sprites/brick.png", 100, 30},  // scaled once
    };
    for (auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.name << " " << k.w << "x" << k.h);
        engine::Picture p = t->sized(k.name, k.w, k.h);
        ASSERT_TRUE(p);
        EXPECT_EQ(p.w, k.w);
        EXPECT_EQ(p.h, k.h);
        EXPECT_NE(p.regions, nullptr);
        EXPECT_EQ(t->sized(k.name, k.w, k.h).texture, p.texture);
    }
    EXPECT_FALSE(t->sized("sprites/red.svg", 0, 40));
}

TEST_F(TexturesFixture, APictureAskedAtEverChangingSizesFallsBackToSizeSteps) {
    // Uses up the allowance: each turn asks for a new size and still gets it exactly. The 100
    // asked for next is one size too many.
    for (int i = 0; i < engine::Textures::kExactSizes; ++i) {
        engine::Picture p = t->sized("sprites/red.svg", 30 + i, 30 + i);
        EXPECT_EQ(p.w, 30 + i);
    }
    engine::Picture zoomed = t->sized("sprites/red.svg", 100, 100);
    EXPECT_EQ(zoomed.w, engine::Textures::sizeStep(100));
    EXPECT_EQ(zoomed.regions, nullptr) << "drawn scaled, so not split";
    EXPECT_EQ(t->sized("sprites/red.svg", 31, 31).w, 31) << "sizes already made stay";
}

// While the window's scale settles, new sizes come at size steps; a new scale
// may make its own exact sizes again.
TEST_F(TexturesFixture, ASettlingScaleUsesSizeStepsAndANewScaleCountsAfresh) {
    engine::Picture made = t->sized("sprites/red.svg", 40, 40);
    t->settling(true);
    EXPECT_EQ(t->sized("sprites/red.svg", 40, 40).texture, made.texture) << "what is made stays";
    engine::Picture step = t->sized("sprites/red.svg", 53, 53, false, engine::Textures::kWhite, SDL_FLIP_HORIZONTAL);
    EXPECT_EQ(step.w, engine::Textures::sizeStep(53));
    EXPECT_EQ(step.regions, nullptr);
    EXPECT_EQ(step.flipped, SDL_FLIP_NONE) << "the renderer mirrors it when it copies";
    t->settling(false);
    // The step picture given for 53 must not be remembered as the answer for 53, or this ask would
    // not get its exact size.
    EXPECT_EQ(t->sized("sprites/red.svg", 53, 53).w, 53);
    // 40 and 53 already count at this scale, so these further sizes go past the limit before 90 is
    // asked for.
    for (int i = 0; i < engine::Textures::kExactSizes; ++i) t->sized("sprites/red.svg", 60 + i, 60 + i);
    EXPECT_EQ(t->sized("sprites/red.svg", 90, 90).regions, nullptr) << "too many sizes at one scale";
    t->newScale();
    EXPECT_EQ(t->sized("sprites/red.svg", 90, 90).w, 90);
}

TEST_F(TexturesFixture, ASteadyTintGoesIntoThePixelsAndAChangingOneDoesNot) {
    const SDL_Color half{255, 255, 255, 128};
    engine::Picture plain = t->sized("sprites/red.svg", 40, 40);
    engine::Picture p;
    // Starting at 1 makes kAsksBeforeTint - 1 asks, all answered with the plain texture and tinted
    // false, which leaves the tint to the caller. The ask after the loop is the one that reaches
    // the count.
    for (int i = 1; i < engine::Textures::kAsksBeforeTint; ++i) {
        p = t->sized("sprites/red.svg", 40, 40, false, half);
        EXPECT_FALSE(p.tinted) << "ask " << i;
        EXPECT_EQ(p.texture, plain.texture);
    }
    p = t->sized("sprites/red.svg", 40, 40, false, half);
    EXPECT_TRUE(p.tinted);
    EXPECT_NE(p.texture, plain.texture);
    ASSERT_NE(p.regions, nullptr);
    EXPECT_NE(p.solid, nullptr) << "its opaque parts are drawn at half opacity from a copy without alpha";
    EXPECT_EQ(plain.solid, nullptr);
    // Alpha runs from 10 to 240 in tens, each value asked twice, which is too few for a steady
    // tint. Ending below 250 also keeps the Uint8 from wrapping.
    for (Uint8 a = 10; a < 250; a += 10) {  // a fade
        EXPECT_FALSE(t->sized("sprites/red.svg", 40, 40, false, SDL_Color{255, 255, 255, a}).tinted);
        EXPECT_FALSE(t->sized("sprites/red.svg", 40, 40, false, SDL_Color{255, 255, 255, a}).tinted);
    }
}

TEST(FontsLookup, FindsTheGameFontOrSaysWhichPackageIsMissing) {
    engine::Fonts::Files f = engine::Fonts::locate();
    EXPECT_NE(f.regular.find("DejaVuSans.ttf"), std::string::npos);
    try {
        // With false, no other place may supply the font, or the one found above would turn up
        // here and nothing would be thrown.
        engine::Fonts::locate({"/nonexistent/fonts"}, false);
        FAIL() << "no error without a font";
    } catch (const std::runtime_error& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("/nonexistent/fonts"), std::string::npos) << m;
        EXPECT_NE(m.find("fonts-dejavu-core"), std::string::npos) << m;
    }
}

}  // namespace
