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

struct TexturesFixture : ::testing::Test {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    engine::Log log;
    std::unique_ptr<engine::Textures> t;
    void SetUp() override {
        log.echo = false;
        t = std::make_unique<engine::Textures>(r, TI_FIXTURE_DIR "/render", log);
    }
    void TearDown() override {
        t.reset();
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
};

TEST_F(TexturesFixture, ApictureIsLoadedOncePerSizeStepAndShared) {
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
    EXPECT_FALSE(t->get("sprites/nothing.svg", 400));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("sprites/nothing.svg"), std::string::npos);
}

TEST_F(TexturesFixture, SizeStepsNeverFallBelowTheDrawnWidth) {
    for (float w : {1.0f, 8.0f, 9.0f, 13.0f, 40.0f, 97.0f, 1000.0f, 2048.0f}) {
        int s = engine::Textures::sizeStep(w);
        EXPECT_GE(s, w);
        EXPECT_LE(s, std::max(8.0f, w * 1.5f));
    }
    EXPECT_EQ(engine::Textures::sizeStep(5000), 2048) << "capped";
}

// Pictures made on worker threads are the very pictures made in place, each
// under its own key, and a failure keeps its message.
TEST_F(TexturesFixture, PicturesMadeAheadAreThoseMadeInPlaceEachUnderItsKey) {
    using Key = engine::Textures::Key;
    const std::string dir = TI_FIXTURE_DIR "/render";
    const std::vector<Key> keys{{"sprites/red.svg", 48, false}, {"sprites/hero.svg", 96, false},
                                {"sprites/cloud.svg", 384, true}, {"sprites/halves.svg", 16, false},
                                {"sprites/nothing.svg", 48, false}};
    for (int threads : {0, 1, 3}) {
        SCOPED_TRACE("threads " + std::to_string(threads));
        engine::PicturesAhead ahead(dir, keys, threads);
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) {  // asked in another order than made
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
            for (int y = 0; y < here.surface->h; ++y)
                ASSERT_EQ(0, std::memcmp(static_cast<Uint8*>(got->surface->pixels) + y * got->surface->pitch,
                                         static_cast<Uint8*>(here.surface->pixels) + y * here.surface->pitch, size_t(here.surface->w) * 4))
                    << std::get<0>(*it) << " row " << y;
            SDL_FreeSurface(got->surface);
            SDL_FreeSurface(here.surface);
        }
        EXPECT_FALSE(ahead.take(keys[0])) << "each picture is given once";
        EXPECT_FALSE(ahead.take({"sprites/red.svg", 12, false})) << "not among the wanted";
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
    EXPECT_FALSE(t->get("sprites/nothing.svg", 40));
    EXPECT_EQ(t->loaded(), 0u) << "nothing loaded while collecting";
    using Key = engine::Textures::Key;
    std::vector<Key> asked = t->asked();
    EXPECT_EQ(asked, (std::vector<Key>{{"sprites/red.svg", engine::Textures::sizeStep(40), false},
                                       {"sprites/cloud.svg", engine::Textures::sizeStep(300), true},
                                       {"sprites/brick.png", 0, false},
                                       {"sprites/nothing.svg", engine::Textures::sizeStep(40), false}}));
    t->collect(false);
    auto ahead = std::make_shared<engine::PicturesAhead>(TI_FIXTURE_DIR "/render", asked, 2);
    t->takeFrom(ahead);
    engine::Picture red = t->get("sprites/red.svg", 40), cloud = t->greyed("sprites/cloud.svg", 300);
    ASSERT_TRUE(red);
    ASSERT_TRUE(cloud);
    EXPECT_EQ(red.w, engine::Textures::sizeStep(40));
    EXPECT_EQ(cloud.w, engine::Textures::sizeStep(300));
    EXPECT_TRUE(t->get("sprites/brick.png", 10)) << "a PNG is made in place";
    EXPECT_FALSE(t->get("sprites/nothing.svg", 40));
    EXPECT_FALSE(ahead->take(asked[0])) << "taken by get";
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("sprites/nothing.svg"), std::string::npos) << log.warnings[0];
    EXPECT_EQ(t->get("sprites/red.svg", 44).texture, red.texture) << "cached as before";
}

TEST(FontsLookup, FindsTheGameFontOrSaysWhichPackageIsMissing) {
    engine::Fonts::Files f = engine::Fonts::locate();
    EXPECT_NE(f.regular.find("DejaVuSans.ttf"), std::string::npos);
    try {
        engine::Fonts::locate({"/nonexistent/fonts"}, false);
        FAIL() << "no error without a font";
    } catch (const std::runtime_error& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("/nonexistent/fonts"), std::string::npos) << m;
        EXPECT_NE(m.find("fonts-dejavu-core"), std::string::npos) << m;
    }
}

}  // namespace
