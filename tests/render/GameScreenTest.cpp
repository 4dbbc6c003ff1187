// What a keyboard player sees: after a key press no part of the stick is
// drawn, and a map spot's Enter and buy show as prompts with their keys.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "../menus/GameWorld.h"
#include "Canvas.h"
#include "engine/input/Controls.h"
#include "engine/render/Hud.h"

namespace {

using render_test::Canvas;

// Draws are written as PNGs into $THREE_ISLES_SHOTS when it is set (the docs' pictures).
void keep(Canvas& c, const std::string& name) {
    // With the variable unset nothing is read or written. The canvas must be 800 x 400 like the
    // surface, because a null rect reads the whole target into it. Call this after draw().
    if (const char* dir = std::getenv("THREE_ISLES_SHOTS")) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 800, 400, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_RenderReadPixels(c.target(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
        IMG_SavePNG(s, (std::string(dir) + "/" + name + ".png").c_str());
        SDL_FreeSurface(s);
    }
}

// Sends press and release with no frame between them. That is enough to switch Controls to
// keyboard mode, and it leaves no key held.
void pressKey(engine::Controls& c, SDL_Keycode k) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = k;
    c.handle(ev);
    ev.type = SDL_KEYUP;
    c.handle(ev);
}

// Counts the pixels of r that are not near each other within a tolerance of 2. r is in canvas
// pixels, its edges are cut to whole numbers, and the right and bottom edges are left out.
int differing(Canvas& a, Canvas& b, engine::Rect r) {
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
        for (int x = int(r.x); x < int(r.x + r.w); ++x) n += !a.at(x, y).near(b.at(x, y), 2);
    return n;
}

TEST(GameScreen, AfterAKeyPressNoPartOfTheStickIsDrawn) {
    for (const char* scene : {"Level1", "Levels"}) {
        gameworld::World w;
        w.load(scene);
        w.frames(5);
        engine::Controls controls(*w);
        // Three pictures of one world: with touch controls, with them hidden, and with the stick
        // inactive. No frame runs between the draws, so nothing else can move and every difference
        // comes from the stick.
        Canvas shown(*w), hidden(*w), without(*w);
        shown.draw();
        pressKey(controls, SDLK_q);
        ASSERT_FALSE(controls.touchControlsShown());
        // The painter does not follow Controls by itself here; the flag has to be passed on before
        // drawing.
        hidden.painter().setTouchControlsShown(controls.touchControlsShown());
        hidden.draw();
        keep(hidden, std::string("keyboard-") + scene);
        engine::Object& stick = w.object(std::string(scene) == "Levels" ? "Hor" : "Hud/UI/Hor");
        const engine::Rect area = stick.hud->rect;
        stick.setActive(false);
        without.draw();
        // This guards the next check: if the stick were not drawn in this area at all, finding 0
        // differences would prove nothing.
        EXPECT_GT(differing(shown, without, area), 500) << scene << ": the stick is drawn with touch controls";
        EXPECT_EQ(differing(hidden, without, area), 0) << scene << ": nothing of the stick or its knob after a key";
    }
}

TEST(GameScreen, KeyboardPlayerSeesEnterAndBuyPromptsWithKeysAndPrice) {
    gameworld::World w;
    w.load("Levels");
    engine::Controls controls(*w);
    pressKey(controls, SDLK_q);
    // Walks by feeding the axis straight into the model, past Controls; the frames run after the
    // axis returns to 0 let the player stop on the spot.
    w->input().axisEvent("Hor", 1);  // onto the first spot
    w.frames(15);
    w->input().axisEvent("Hor", 0);
    w.frames(2);
    ASSERT_TRUE(w.shown("Enter"));
    Canvas enter(*w);
    enter.painter().setTouchControlsShown(false);
    enter.draw();
    keep(enter, "keyboard-prompt-enter");
    // Drawing once more without the prompt makes the difference inside the rect the prompt itself.
    // It is switched on again afterwards because the same world plays on.
    w.object("Enter").setActive(false);
    Canvas none(*w);
    none.painter().setTouchControlsShown(false);
    none.draw();
    w.object("Enter").setActive(true);
    EXPECT_GT(differing(enter, none, {560, 330, 230, 60}), 800) << "the Return prompt shows";

    w->input().axisEvent("Hor", 1);  // on to the second, closed spot
    w.frames(45);
    w->input().axisEvent("Hor", 0);
    w.frames(2);
    ASSERT_TRUE(w.shown("Buy"));
    EXPECT_EQ(w.object("Buy").hud->text->text, "buy for 50");
    // The key shown must be the one that works: B is what the keyboard mapping turns into buy.
    EXPECT_EQ(w.object("Buy").control->key, "B");
    Canvas buy(*w);
    buy.painter().setTouchControlsShown(false);
    buy.draw();
    keep(buy, "keyboard-prompt-buy");
    w.object("Buy").setActive(false);
    Canvas noBuy(*w);
    noBuy.painter().setTouchControlsShown(false);
    noBuy.draw();
    EXPECT_GT(differing(buy, noBuy, {450, 330, 230, 60}), 800) << "the B prompt shows";
}

}  // namespace
