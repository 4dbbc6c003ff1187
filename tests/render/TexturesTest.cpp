#include <gtest/gtest.h>

#include "Canvas.h"
#include "engine/render/Fonts.h"
#include "engine/core/Log.h"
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
