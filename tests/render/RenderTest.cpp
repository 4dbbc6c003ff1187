// Headless frames of the fixture scene Shot, read back pixel by pixel. The
// scene's camera sits at world (10, 5) with size 5: 40 pixels a unit, the
// whole 20 x 10 map in view.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "../engine/Fixture.h"
#include "../engine/TempDir.h"
#include "Canvas.h"
#include "app/Run.h"
#include "engine/render/Hud.h"
#include "engine/render/Letterbox.h"

using namespace render_test;

namespace {

struct Shot : ::testing::Test {
    fixture::World w{TI_FIXTURE_DIR "/render"};
    void SetUp() override {
        ASSERT_TRUE(w->loadSceneNow("Shot"));
        w->frame();
    }
    engine::Object& get(const char* name) { return *w->find(name); }
};

TEST_F(Shot, SpriteLandsWhereTheCameraProjectionPutsIt) {
    Canvas c(*w);
    engine::Object& red = get("Red");
    engine::Object& cam = get("Camera");
    struct Case {
        engine::Vec3 camAt;
        float size;
    };
    for (Case k : {Case{{10, 5, 0}, 5}, Case{{13, 7, 0}, 5}, Case{{12, 6, 0}, 2.5f}}) {
        cam.setPosition(k.camAt);
        cam.camera->orthographicSize = k.size;
        c.draw();
        engine::Projection p = w->projection();
        engine::Vec3 s = p.worldToScreen(red.position());
        float half = p.pixelsPerUnit() / 2;  // the sprite is one unit square
        SCOPED_TRACE(testing::Message() << "camera at " << k.camAt.x << "," << k.camAt.y << " size " << k.size);
        EXPECT_EQ(c.at(int(s.x), int(s.y)), kRed);
        EXPECT_EQ(c.at(int(s.x - half + 2), int(s.y - half + 2)), kRed);
        EXPECT_EQ(c.at(int(s.x + half - 2), int(s.y + half - 2)), kRed);
        EXPECT_EQ(c.at(int(s.x + half + 3), int(s.y)), kSky);
        EXPECT_EQ(c.at(int(s.x), int(s.y - half - 3)), kSky);
    }
}

TEST_F(Shot, SortingLayerBeatsCreationAndOrderBeatsCreationWithinALayer) {
    Canvas c(*w);
    c.draw();
    EXPECT_EQ(c.at(640, 120), kBlue) << "Foreground made first must cover Background made later";
    EXPECT_EQ(c.at(720, 120), kYellow) << "order 5 made first must cover order 0 made later";
    get("OnTop").sprite->sortingLayer = "Background";
    c.draw();
    EXPECT_EQ(c.at(640, 120), kGreen) << "same layer and order: the later one is drawn over";
}

TEST_F(Shot, NegativeScaleMirrorsAndHiddenObjectsAreNotDrawn) {
    Canvas c(*w);
    c.draw();
    // Halves is red | blue; scale x -1 shows blue | red around its centre (200, 120).
    EXPECT_EQ(c.at(170, 120), kBlue);
    EXPECT_EQ(c.at(230, 120), kRed);
    EXPECT_EQ(c.at(280, 120), kSky) << "an inactive object showed";
    get("Hidden").setActive(true);
    c.draw();
    EXPECT_EQ(c.at(280, 120), kRed);
}

TEST_F(Shot, SpriteColourMultipliesThePictureAndItsAlphaIsOpacity) {
    Canvas c(*w);
    auto* s = get("Red").sprite.get();
    s->color = {1, 1, 1, 0.5f};
    c.draw();
    Rgb half{(255 + 51) / 2, 102 / 2, 204 / 2};
    EXPECT_TRUE(c.at(520, 120).near(half)) << c.at(520, 120);
    s->color = {0, 1, 1, 1};  // red x cyan = black
    c.draw();
    EXPECT_EQ(c.at(520, 120), kBlack);
    EXPECT_EQ(c.at(40, 120), kRed) << "a white sprite under its animator's red tint";
}

TEST_F(Shot, ParallaxScalesTheOffsetFromTheCameraAndTiledPicturesRepeatAcrossTheView) {
    Canvas c(*w);
    engine::Object* far = w->createObject("Far");
    far->sprite = std::make_unique<engine::Sprite>();
    far->sprite->image = "sprites/red.svg";
    far->sprite->parallax = 0.5f;
    far->setPosition({12, 3, 0});  // 2 right of the camera: drawn 1 right of the centre
    c.draw();
    EXPECT_EQ(c.at(440, 280), kRed);
    EXPECT_EQ(c.at(480, 280), kSky);
    get("Camera").setPosition({14, 5, 0});  // now 2 left: drawn 1 left
    c.draw();
    EXPECT_EQ(c.at(360, 280), kRed);
    EXPECT_EQ(c.at(440, 280), kSky);

    far->sprite->tiled = true;
    far->sprite->image = "sprites/halves.svg";
    far->sprite->size = {2, 1};  // 80 pixels a copy: red 40, blue 40
    c.draw();
    for (int x = 0; x < 800; x += 7) {
        Rgb here = c.at(x, 280);
        ASSERT_TRUE(here == kRed || here == kBlue) << "a gap at x " << x << ": " << here;
        if (x + 80 < 800) { EXPECT_EQ(c.at(x + 80, 280), here) << "x " << x; }
    }
}

// A tint or opacity that stays goes into the picture's pixels after a few
// frames (drawn then from a copy without an alpha channel where it is opaque):
// what shows is what the first frames showed.
TEST_F(Shot, ASteadyTintLooksTheSameOnceItIsInThePixels) {
    Canvas c(*w);
    get("Red").sprite->color = {1, 1, 1, 0.5f};
    get("Mirrored").sprite->color = {0.2f, 1, 0.6f, 1};
    struct Probe {
        const char* what;
        int x, y;
    } probes[] = {{"half-seen sprite", 520, 120}, {"tinted sprite", 170, 120}, {"tinted sprite's other half", 230, 120},
                  {"tile in a layer of opacity 0.5", 340, 380}, {"a sprite under its animator's tint", 40, 120}};
    c.draw();
    std::vector<Rgb> first;
    for (auto& p : probes) first.push_back(c.at(p.x, p.y));
    EXPECT_TRUE(first[0].near({(255 + 51) / 2, 102 / 2, 204 / 2})) << first[0];
    for (int frame = 2; frame <= 2 + engine::Textures::kAsksBeforeTint * 2; ++frame) {
        c.draw();
        for (size_t i = 0; i < std::size(probes); ++i)
            EXPECT_TRUE(c.at(probes[i].x, probes[i].y).near(first[i], 2)) << probes[i].what << " in frame " << frame << ": " << c.at(probes[i].x, probes[i].y) << " first " << first[i];
    }
}

// Repeats sit a whole number of output pixels apart and each is rasterised to
// its full width, at every window scale: no seam lets the sky show between them.
TEST_F(Shot, RepeatedPicturesMeetWithoutSeamsAtEveryWindowScale) {
    engine::Object* far = w->createObject("Far");
    far->sprite = std::make_unique<engine::Sprite>();
    far->sprite->image = "sprites/halves.svg";  // red | blue
    far->sprite->tiled = true;
    far->sprite->parallax = 0.5f;
    far->sprite->size = {2.05f, 1};  // 82 pixels a copy, not a whole number at most scales
    far->sprite->sortingLayer = "Foreground";
    far->setPosition({12.3f, 3, 0});  // rows 260 to 300
    struct Size {
        int w, h;
    } sizes[] = {{800, 400}, {1024, 512}, {1000, 500}, {1366, 683}, {1024, 768}, {640, 320}};
    for (auto [ow, oh] : sizes) {
        SCOPED_TRACE(testing::Message() << ow << " x " << oh);
        Canvas c(*w, ow, oh);
        c.draw();
        engine::Letterbox b = engine::Letterbox::fit(ow, oh);
        int y = b.y + int(270 * b.h / 400.0f);
        auto pure = [&](int x) { return c.at(x, y) == kRed || c.at(x, y) == kBlue; };
        int shades = 0;
        for (int x = b.x; x < b.x + b.w; ++x) {
            if (pure(x)) continue;
            // A shade is only the soft edge inside a copy, red to blue (where the
            // rasteriser lets a little through); between copies blue meets red.
            int l = x, r = x;
            while (l > b.x && !pure(l)) --l;
            while (r < b.x + b.w - 1 && !pure(r)) ++r;
            if (l > b.x && r < b.x + b.w - 1) {
                ++shades;
                EXPECT_TRUE(c.at(l, y) == kRed && c.at(r, y) == kBlue) << "a seam at x " << x;
            }
        }
        EXPECT_LE(shades, b.w / 40) << "at most the soft middle of each copy";
    }
}

// A layer opaque from edge to edge hides what is under it (which is then not
// drawn at all), a see-through one does not; rows it leaves are drawn again.
TEST_F(Shot, AnOpaqueBandHidesWhatIsUnderItAndASeeThroughOneDoesNot) {
    Canvas c(*w);
    engine::Object* band = w->createObject("Band");
    band->sprite = std::make_unique<engine::Sprite>();
    band->sprite->image = "sprites/brick.png";  // (200, 100, 50) throughout
    band->sprite->tiled = true;
    band->sprite->size = {3, 1};
    band->sprite->sortingLayer = "Foreground";
    const Rgb brick{200, 100, 50};
    struct Case {
        const char* name;
        float opacity, y;  // rows 100 to 140 at y 7, over Red at (520, 120); rows 300 to 340 at y 2
        Rgb atRed, below, lower;  // at (520, 120), (330, 120) and (520, 320)
    } cases[] = {
        {"opaque over Red", 1, 7, brick, brick, kSky},
        {"half over Red", 0.5f, 7, {227, 50, 25}, {126, 101, 127}, kSky},
        {"opaque, moved down", 1, 2, kRed, kSky, brick},
        {"opaque over Red again", 1, 7, brick, brick, kSky},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        band->sprite->color.a = k.opacity;
        band->setPosition({10, k.y, 0});
        c.draw();
        EXPECT_TRUE(c.at(520, 120).near(k.atRed)) << c.at(520, 120);
        EXPECT_TRUE(c.at(330, 120).near(k.below)) << c.at(330, 120);
        EXPECT_TRUE(c.at(520, 320).near(k.lower)) << c.at(520, 320);
    }
}

// The quad tile: red | green over blue | yellow. Bottom row, tile c covers x [40c, 40c + 40), y [360, 400).
TEST_F(Shot, TileFlipFlagsTurnTheTileAsTiledDoes) {
    Canvas c(*w);
    c.draw();
    struct Case {
        const char* flags;
        int column;
        Rgb tl, tr, bl, br;
    } cases[] = {
        {"none", 0, kRed, kGreen, kBlue, kYellow},
        {"H", 1, kGreen, kRed, kYellow, kBlue},
        {"V", 2, kBlue, kYellow, kRed, kGreen},
        {"D", 3, kRed, kBlue, kGreen, kYellow},
        {"D+H (a quarter turn clockwise)", 4, kBlue, kRed, kYellow, kGreen},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.flags);
        int x = k.column * 40;
        EXPECT_EQ(c.at(x + 10, 370), k.tl);
        EXPECT_EQ(c.at(x + 30, 370), k.tr);
        EXPECT_EQ(c.at(x + 10, 390), k.bl);
        EXPECT_EQ(c.at(x + 30, 390), k.br);
    }
    EXPECT_EQ(c.at(260, 380), (Rgb{200, 100, 50})) << "the PNG tile";
    EXPECT_TRUE(c.at(340, 380).near({153, 178, 229})) << "a white tile in a layer of opacity 0.5: " << c.at(340, 380);
}

// "HI" in white, 32 pixels high, its anchor at world (2, 5) = screen (80, 200).
TEST_F(Shot, WorldTextSitsOnItsAnchor) {
    Canvas c(*w);
    struct Case {
        engine::TextMesh::Anchor anchor;
        bool right, below;  // where the glyphs must be from the anchor point
    } cases[] = {{engine::TextMesh::Anchor::UpperLeft, true, true}, {engine::TextMesh::Anchor::LowerRight, false, false}};
    for (auto& k : cases) {
        get("Label").text->anchor = k.anchor;
        c.draw();
        int lit = 0, astray = 0;
        for (int y = 140; y < 260; ++y)
            for (int x = 0; x < 160; ++x)
                if (c.at(x, y).r > 200 && c.at(x, y).b > 200) {
                    ++lit;
                    if ((x >= 80) != k.right || (y >= 200) != k.below) ++astray;
                }
        EXPECT_GT(lit, 40);
        EXPECT_EQ(astray, 0);
    }
    get("Label").text->fontSize = 64;  // twice as tall
    get("Label").text->anchor = engine::TextMesh::Anchor::UpperLeft;
    c.draw();
    int lowest = 0;
    for (int y = 200; y < 300; ++y)
        for (int x = 80; x < 240; ++x)
            if (c.at(x, y).r > 200 && c.at(x, y).b > 200) lowest = y;
    EXPECT_GT(lowest, 240);
}

TEST_F(Shot, HealthBarCoversItsFillFractionOfItsWidth) {
    Canvas c(*w);
    auto& bar = *get("Health").hud;  // rect (100, 20, 200, 20), plain red
    for (float fill : {0.0f, 0.25f, 0.5f, 1.0f}) {
        bar.image->fill = fill;
        c.draw();
        int red = 0;
        for (int x = 90; x < 310; ++x) red += c.at(x, 30) == kRed;
        EXPECT_NEAR(red, 200 * fill, 1) << "fill " << fill;
        if (fill > 0) { EXPECT_EQ(c.at(101, 30), kRed); }
    }
    // A picture bar at half shows the left half of its picture (red), not the whole squeezed.
    c.draw();
    int red = 0, blue = 0;
    for (int x = 90; x < 310; ++x) red += c.at(x, 60) == kRed, blue += c.at(x, 60) == kBlue;
    EXPECT_NEAR(red, 100, 1);
    EXPECT_EQ(blue, 0);
}

TEST_F(Shot, DisabledButtonLooksDifferentFromAnEnabledOne) {
    Canvas c(*w);
    c.draw();
    Rgb on = c.at(430, 30), off = c.at(510, 30), own = c.at(590, 30);
    EXPECT_EQ(on, (Rgb{0, 200, 0}));
    EXPECT_NE(off, on);
    EXPECT_TRUE(std::abs(off.r - off.g) < 4 && std::abs(off.g - off.b) < 4) << "not greyed: " << off;
    EXPECT_EQ(own, (Rgb{200, 0, 200})) << "a disabled button with its own picture shows it";
    get("Locked").hud->button->enabled = true;
    c.draw();
    EXPECT_EQ(c.at(510, 30), on);
}

TEST_F(Shot, ToggleShowsItsOnOrOffPicture) {
    Canvas c(*w);
    c.draw();
    EXPECT_EQ(c.at(660, 30), kYellow);
    get("Sound").hud->toggle->isOn = false;
    c.draw();
    EXPECT_EQ(c.at(660, 30), kBlack);
}

TEST_F(Shot, TouchControlsCanBeHidden) {
    Canvas c(*w);
    c.draw();
    EXPECT_EQ(c.at(320, 320), (Rgb{255, 128, 0}));
    c.painter().setTouchControlsShown(false);
    c.draw();
    EXPECT_EQ(c.at(320, 320), kSky);
    EXPECT_EQ(c.at(430, 30), (Rgb{0, 200, 0})) << "other HUD elements stay";
}

// A 4:3 output: the 800 x 400 picture scaled 1.28 to 1024 x 512, centred, black bars above and below.
TEST_F(Shot, FourByThreeOutputShowsLetterboxBars) {
    Canvas c(*w, 1024, 768);
    c.draw();
    for (int y : {0, 60, 127, 641, 700, 767}) EXPECT_EQ(c.at(512, y), kBlack) << "row " << y;
    EXPECT_EQ(c.at(512, 129), kSky);
    EXPECT_EQ(c.at(int(10 * 1.28), int(128 + 370 * 1.28)), kRed) << "the first tile of the bottom row, scaled";
    EXPECT_EQ(c.at(int(520 * 1.28), int(128 + 120 * 1.28)), kRed) << "the sprite, scaled into the box";
}

TEST(Screenshot, HeadlessScreenshotIsAnEightHundredByFourHundredPng) {
    fixture::World w{TI_FIXTURE_DIR "/render"};
    ASSERT_TRUE(w->loadSceneNow("Shot"));
    w->frame();
    TempDir dir;
    std::string err;
    ASSERT_TRUE(app::writeScreenshot(*w, dir.file("shot.png"), &err)) << err;
    SDL_Surface* raw = IMG_Load(dir.file("shot.png").c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(s->w, 800);
    EXPECT_EQ(s->h, 400);
    const auto* p = static_cast<const Uint8*>(s->pixels) + 120 * s->pitch + 520 * 4;
    EXPECT_EQ((Rgb{p[0], p[1], p[2]}), kRed);
    SDL_FreeSurface(s);
    SDL_FreeSurface(raw);
    EXPECT_FALSE(app::writeScreenshot(*w, dir.file("no/such/folder/shot.png"), &err));
    EXPECT_NE(err.find("no/such/folder"), std::string::npos) << err;
}

}  // namespace
