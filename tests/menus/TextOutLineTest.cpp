// The outline behaviour on the render fixture's world text "Label" (camera
// at (10, 5), size 5), with the game's behaviours, at various screen sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../engine/Fixture.h"
#include "../render/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/Game.h"
#include "menus/TextOutLine.h"

namespace {

// The registry is declared before the engine because the engine is built from it, and members are
// destroyed in reverse order, so the registry outlives the engine. The two raw pointers refer to
// things the engine holds and are usable only while it lives.
struct Outlined {
    engine::Registry registry;
    std::unique_ptr<engine::Engine> engine;
    engine::Object* label = nullptr;
    TextOutLine* outline = nullptr;

    Outlined() {
        game::registerBehaviours(registry);
        registry.add<fixture::Recorder>();  // the fixture scene's probe
        engine::Engine::Options o;
        o.assetDir = TI_FIXTURE_DIR "/render";
        o.dataDir = fixture::tempDir("outline-data");
        engine = std::make_unique<engine::Engine>(registry, o);
        engine->log().echo = false;
        EXPECT_TRUE(engine->loadSceneNow("Shot"));
        label = engine->find("Label");
        // Ownership of the behaviour moves to the engine; the pointer kept here is only for
        // changing its settings from the tests.
        outline = static_cast<TextOutLine*>(engine->addBehaviour(*label, std::make_unique<TextOutLine>()));
    }
    // The copies' places on the screen, relative to the text's, y up.
    std::vector<engine::Vec3> offsets() {
        // The projection is fetched on every call, so the result matches the screen size and
        // camera of that moment. Call this after a frame, when the copies have been placed.
        engine::Projection p = engine->projection();
        engine::Vec3 at = p.worldToScreen(label->position());
        std::vector<engine::Vec3> out;
        for (engine::Object* c : label->children()) {
            engine::Vec3 s = p.worldToScreen(c->position());
            // Screen y grows downwards, so the subtraction is turned round for y to make "up"
            // positive. The z value is a plain world difference and does not pass through the
            // projection.
            out.push_back({s.x - at.x, at.y - s.y, c->position().z - label->position().z});
        }
        return out;
    }
};

TEST(TextOutLine, OffsetsRunClockwiseFromStraightUp) {
    const engine::Vec3 want[8] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}};
    // Indices wrap after 8, so 10 gives the same as 2, straight right. Diagonals are not shortened
    // to length 1: they move a full step on both axes.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(TextOutLine::GetOffset(i), want[i % 8]) << i;
    EXPECT_EQ(TextOutLine::GetOffset(-1), engine::Vec3{});
    // -8 is tested beside -1 because -8 % 8 is 0 in C++, so wrapping alone would give straight up
    // instead of the zero vector.
    EXPECT_EQ(TextOutLine::GetOffset(-8), engine::Vec3{});
}

TEST(TextOutLine, MakesEightCopiesOnceAsChildrenInTheTextsSortingLayer) {
    Outlined w;
    // The layer's name and its id are separate fields, so both are set, and before the first
    // frame, in which the copies are made.
    w.label->text->sortingLayer = "Foreground";
    w.label->text->sortingLayerId = w.engine->sortingLayerId("Foreground");
    w.engine->frame();
    // If the copies were made again in every frame, this second one would leave 16 children
    // instead of 8.
    w.engine->frame();
    ASSERT_EQ(w.label->children().size(), 8u);
    for (engine::Object* c : w.label->children()) {
        EXPECT_EQ(c->name, "outline");
        EXPECT_EQ(c->localScale, (engine::Vec3{1, 1, 1}));
        ASSERT_TRUE(c->text);
        EXPECT_EQ(c->text->sortingLayer, "Foreground");
        EXPECT_EQ(c->text->sortingLayerId, w.engine->sortingLayerId("Foreground"));
        EXPECT_FALSE(c->text->castShadows || c->text->receiveShadows);
    }
}

// The distance in screen pixels for each screen size and setting.
TEST(TextOutLine, CopiesSitPixelSizeAwayDoubledOnlyOnLargeScreensWhenAsked) {
    struct Case {
        bool dependant;
        int w, h;
        float want;
    };
    // Without the setting even 2560 x 1440 stays at one pixel. With it, 1280 x 720 doubles in
    // either orientation, while 1024 x 600 does not.
    for (Case k : {Case{false, 800, 400, 1}, Case{false, 1280, 720, 1}, Case{false, 2560, 1440, 1}, Case{false, 320, 160, 1},
                   Case{true, 1280, 720, 2}, Case{true, 720, 1280, 2}, Case{true, 1024, 600, 1}, Case{true, 800, 400, 1}}) {
        SCOPED_TRACE(testing::Message() << k.w << " x " << k.h << (k.dependant ? " resolution dependant" : ""));
        // Each case builds its own scene, so no copies placed for an earlier screen size are
        // measured.
        Outlined w;
        w.outline->resolutionDependant = k.dependant;
        w.engine->setScreenSize(k.w, k.h);
        w.engine->frame();
        auto got = w.offsets();
        ASSERT_EQ(got.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            // With a wanted distance of 2, copy 1 has to sit at (2, 2) and copy 4 at (0, -2). The
            // children are expected in the same order as the offsets.
            engine::Vec3 o = TextOutLine::GetOffset(i) * k.want;
            EXPECT_NEAR(got[i].x, o.x, 1e-3) << i;
            EXPECT_NEAR(got[i].y, o.y, 1e-3) << i;
            EXPECT_EQ(got[i].z, 0) << "the copies keep the text's depth";
        }
    }
}

TEST(TextOutLine, FollowsTheTextsStringStyleColourAndMovesFromTheNextFrameOn) {
    Outlined w;
    // The copies are made from the original look first, so everything changed below can reach them
    // only through the later update.
    w.engine->frame();
    engine::TextMesh& t = *w.label->text;
    t.text = "HELLO";
    t.fontSize = 48;
    t.font = "DejaVuSerif.ttf";
    t.bold = true;
    t.anchor = engine::TextMesh::Anchor::LowerRight;
    // An alpha of 0.5 becomes 0.5 * 0.5 = 0.25. Both values are exact in binary, which is why the
    // colour can be compared with EXPECT_EQ.
    t.color = {1, 0, 0, 0.5f};
    w.label->setPosition({12, 6, 0});
    w.engine->frame();
    for (engine::Object* c : w.label->children()) {
        EXPECT_EQ(c->text->text, "HELLO");
        EXPECT_EQ(c->text->fontSize, 48);
        EXPECT_EQ(c->text->font, "DejaVuSerif.ttf");
        EXPECT_TRUE(c->text->bold);
        EXPECT_EQ(c->text->anchor, engine::TextMesh::Anchor::LowerRight);
        EXPECT_EQ(c->text->color, (engine::Color{0, 0, 0, 0.25f})) << "outline alpha = text alpha squared";
    }
    auto got = w.offsets();
    EXPECT_NEAR(got[2].x, 1, 1e-3) << "still one pixel off after the move";
    // 1 and 0 are the two alphas that squaring leaves as they are.
    for (float a : {1.0f, 0.0f}) {
        t.color.a = a;
        w.engine->frame();
        EXPECT_FLOAT_EQ(w.label->children()[0]->text->color.a, a) << "opaque stays opaque, invisible stays invisible";
    }
    // A new outline colour must reach copies that already exist, not just ones made later. Child 5
    // stands for the rest.
    w.outline->outlineColor = {0, 0, 1, 1};
    t.color.a = 1;
    w.engine->frame();
    EXPECT_EQ(w.label->children()[5]->text->color, (engine::Color{0, 0, 1, 1}));
}

// Drawn: the white glyphs on top, the black copies showing around them.
TEST(TextOutLine, ScreenshotShowsTheOutlineAroundTheGlyphs) {
    using namespace render_test;
    Outlined w;
    render_test::Canvas c(*w.engine);
    w.engine->frame();  // the copies are made before this frame and placed after it
    c.draw();
    auto countIn = [&](auto pred) {
        // The label's box: upper left anchored at world (2, 5) = screen (80, 200), "HI" 32 px high.
        int n = 0;
        // The box leaves 5 pixels free above and to the left of the text, so the outline outside
        // the glyphs is counted too.
        for (int y = 195; y < 245; ++y)
            for (int x = 75; x < 150; ++x) n += pred(c.at(x, y));
        return n;
    };
    // Smoothed edge pixels with channels between the two limits count as neither black nor white.
    auto black = [](Rgb p) { return p.r < 40 && p.g < 40 && p.b < 40; };
    auto white = [](Rgb p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    int outlined = countIn(black), whiteWith = countIn(white);
    // Switching the copies off gives a baseline from the same scene. No frame is run between these
    // draws, so the outline behaviour gets no turn to alter the copies.
    for (engine::Object* ch : w.label->children()) ch->setActive(false);
    c.draw();
    EXPECT_EQ(countIn(black), 0) << "no black without the outline";
    int whiteWithout = countIn(white);
    for (engine::Object* ch : w.label->children()) ch->setActive(true);
    c.draw();
    // Switching them on again must give exactly the first count, so the difference comes from the
    // copies alone.
    EXPECT_EQ(countIn(black), outlined);
    EXPECT_GT(outlined, whiteWithout / 4) << "an outline all round the glyphs";
    EXPECT_NEAR(whiteWith, whiteWithout, whiteWithout / 5) << "the text is drawn on top of its copies";
    // A pixel just outside the left edge of the "H": outline; its stem inside: text.
    int row = 220, left = 0;
    // The scan stops at the first white pixel from the left. 0 can mean "not found" because x
    // starts at 75.
    for (int x = 75; x < 150 && !left; ++x)
        if (white(c.at(x, row))) left = x;
    // This stops the test if no white pixel was found or if the glyph touches the edge of the box,
    // as the checks below read pixels to its left.
    ASSERT_GT(left, 76);
    // The glyph's edge is smoothed over one pixel; the outline is the one beyond it.
    EXPECT_TRUE(black(c.at(left - 1, row)) || black(c.at(left - 2, row))) << c.at(left - 1, row) << c.at(left - 2, row);
    EXPECT_EQ(c.at(left - 4, row), kSky) << "one pixel wide";
    EXPECT_TRUE(white(c.at(left + 1, row))) << c.at(left + 1, row);
}

}  // namespace
