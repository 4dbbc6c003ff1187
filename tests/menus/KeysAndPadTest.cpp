// The keyboard and the pad by name: what an input script says acts as the
// window's own keys and pad do, and the focus over screens of buttons.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "../engine/TempDir.h"
#include "GameWorld.h"
#include "app/InputScript.h"
#include "app/Record.h"
#include "engine/input/Controls.h"
#include "../render/SdlEvents.h"
#include "progress/ReloadCurrentLevel.h"

namespace {

app::InputScript script(const std::string& text) {
    std::istringstream in(text);
    return app::InputScript::parse(in, "test.input");
}

using sdl_events::key;
const auto pad = sdl_events::padButton;
const auto stick = sdl_events::padStick;

float heroX(gameworld::World& w) { return w->findWithTag("Player")->position().x; }

}  // namespace

// A key, pad button or stick held in a script runs the hero in Level1 as the
// same key held in a window does, to the same place.
TEST(KeysAndPad, AScriptedKeyOrPadRunsTheHeroAsTheWindowsOwnDoes) {
    struct Case {
        const char* line;
        SDL_Event event;
    } cases[] = {
        {"5 Right down", key(SDL_KEYDOWN, SDLK_RIGHT)},
        {"5 D down", key(SDL_KEYDOWN, SDLK_d)},
        {"5 PadRight down", pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
        {"5 StickX 1", stick(1)},
    };
    for (auto& c : cases) {
        gameworld::World scripted, windowed;
        scripted.load("Level1");
        windowed.load("Level1");
        const float start = heroX(scripted);
        app::InputScript s = script(c.line);
        engine::Controls controls(*windowed);
        for (int f = 0; f < 100; ++f) {
            s.apply(f, *scripted);
            if (f == 5) controls.handle(c.event);
            scripted.frame();
            windowed.frame();
        }
        EXPECT_GT(heroX(scripted), start + 3) << c.line;
        EXPECT_EQ(heroX(scripted), heroX(windowed)) << c.line;
    }
}

// What is held stays held across a reload of the level (a death, the pause
// menu's restart), as a key kept down on a keyboard does.
TEST(KeysAndPad, AHeldKeyStaysHeldAcrossASceneLoad) {
    for (const char* line : {"0 Right down", "0 Hor 1", "0 PadRight down"}) {
        gameworld::World w;
        w.load("Level1");
        app::InputScript s = script(line);
        for (int f = 0; f < 40; ++f) {
            s.apply(f, *w);
            w.frame();
        }
        ReloadCurrentLevel(*w);
        w.frame();
        ASSERT_EQ(w->frameCount(), 41);
        const float start = heroX(w);
        w.frames(60);
        EXPECT_GT(heroX(w), start + 2) << line;
    }
}

// The island menu by keys alone: a focus on the first island, moved by the
// arrows (disabled islands skipped), and Return opens the island.
TEST(KeysAndPad, TheIslandMenuAnswersArrowsReturnAndThePad) {
    struct Case {
        const char* lines;
        const char* focusAfter;  // after frame 10
        const char* opens;       // the scene asked for at frame 12, or ""
    } cases[] = {
        {"", "Island1", ""},
        {"12 Return down", "Island1", "Levels"},
        {"12 Space down", "Island1", "Levels"},
        {"12 PadA down", "Island1", "Levels"},
        {"8 Right down\n9 Right up", "Settings", ""},  // islands 2 and 3 are closed in a new game
        {"8 Tab down\n9 Tab up\n10 Tab down", "Quit", ""},
        {"8 Up down", "Sound", ""},
        {"8 PadDown down\n9 PadDown up\n10 PadUp down", "Island1", ""},
        {"8 StickY 1\n9 StickY 0", "Settings", ""},
        {"8 Right down\n12 Return down", "Settings", "Settings"},
    };
    for (auto& c : cases) {
        gameworld::World w;
        w.load("Menu");
        app::InputScript s = script(c.lines);
        std::optional<std::string> asked;
        for (int f = 0; f <= 12; ++f) {
            s.apply(f, *w);
            auto a = w.frame();
            if (f == 10) {
                ASSERT_NE(w->focused(), nullptr) << c.lines;
                EXPECT_EQ(w->focused()->name, c.focusAfter) << c.lines;
            }
            if (f == 12) asked = a;
        }
        EXPECT_EQ(asked.value_or(""), c.opens) << c.lines;
    }
}

// In a level the focus stays out of play; in the pause menu it walks the
// buttons, Return presses one, the pad's B goes back (the game runs on), and
// the Space that pressed a button does not make the hero jump afterwards.
TEST(KeysAndPad, ThePauseMenuByKeysAndPad) {
    gameworld::World w;
    w.load("Level1");
    w.frames(30);
    EXPECT_EQ(w->focused(), nullptr) << "no focus while playing";
    w->devices().key("Escape", true);
    w.frame();
    w->devices().key("Escape", false);
    ASSERT_TRUE(w.shown("Hud/PauseMenu"));
    w.frame();
    ASSERT_NE(w->focused(), nullptr);
    EXPECT_EQ(w->focused()->name, "Restart");
    w->devices().key("Down", true);
    w.frame();
    w->devices().key("Down", false);
    w->devices().key("Down", true);
    w.frame();
    w->devices().key("Down", false);
    EXPECT_EQ(w->focused()->name, "Contnie");
    const float y = w->findWithTag("Player")->position().y;
    w->devices().key("Space", true);
    w.frames(2);
    EXPECT_FALSE(w.shown("Hud/PauseMenu")) << "Continue pressed";
    w.frames(30);
    EXPECT_NEAR(w->findWithTag("Player")->position().y, y, 0.05) << "no jump from the Space the menu took";
    w->devices().key("Space", false);

    w->devices().padButton("PadStart", true);
    w.frame();
    w->devices().padButton("PadStart", false);
    ASSERT_TRUE(w.shown("Hud/PauseMenu")) << "Start pauses";
    w.frame();
    w->devices().padButton("PadB", true);
    w.frames(2);
    EXPECT_FALSE(w.shown("Hud/PauseMenu")) << "B goes back";
    EXPECT_EQ(w->timeScale(), 1);
}

// The focus leaving the window (or the page, or the app) opens the pause menu
// in a level; elsewhere it changes nothing.
TEST(KeysAndPad, FocusLostOpensThePauseMenuInALevelOnly) {
    for (const char* scene : {"Level1", "Boss1"}) {
        gameworld::World w;
        w.load(scene);
        w.frames(10);
        app::InputScript s = script("11 focus lost\n40 focus gained");
        for (int f = 11; f < 60; ++f) {
            s.apply(f, *w);
            w.frame();
        }
        EXPECT_TRUE(w.shown("Hud/PauseMenu")) << scene;
        EXPECT_EQ(w->timeScale(), 0) << scene;
    }
    gameworld::World w;
    w.load("Menu");
    w->focusLost();
    w.frames(3);
    EXPECT_EQ(w->sceneName(), "Menu");
    w.load("Level1");
    w.frames(3);
    EXPECT_FALSE(w.shown("Hud/PauseMenu")) << "an old focus loss does not pause a later level";
}

// The settings screen by keys: each change shows at once, applies (the
// on-screen controls), is written beside the save, not into it, and is read
// back by the next run; Escape returns to the island menu.
TEST(KeysAndPad, SettingsAreChangedByKeysAndKeptForTheNextRun) {
    gameworld::World w;
    w.load("Settings");
    w.frame();
    ASSERT_NE(w->focused(), nullptr);
    EXPECT_EQ(w->focused()->name, "MusicDown");
    auto tap = [&](const char* k) {
        w->devices().key(k, true);
        w.frame();
        w->devices().key(k, false);
        w.frame();
    };
    tap("Return");
    tap("Return");  // music 80 %
    tap("Down");  // music's "+", then in reading order the effects' "-" and "+"
    tap("Right");
    tap("Down");
    EXPECT_EQ(w->focused()->name, "EffectsUp");
    tap("Tab");
    tap("Return");  // full screen: a window
    tap("Tab");
    tap("Return");  // touch controls: always
    w.frame();
    EXPECT_EQ(w.object("MusicValue").hud->text->text, "80 %");
    EXPECT_EQ(w.object("FullScreen").hud->text->text, "Window");
    EXPECT_EQ(w.object("Controls").hud->text->text, "Always");
    EXPECT_FLOAT_EQ(w->musicVolume(), 0.8f);
    EXPECT_TRUE(w->input().touchControlsShown());
    w->input().setDevice(engine::Input::Device::Keys);
    EXPECT_TRUE(w->input().touchControlsShown()) << "always, whatever the device";

    std::string file = w.data.path() + "/preferences.cfg";
    ASSERT_TRUE(w->storage().exists(file));
    engine::Engine next(w.registry, w->options());
    EXPECT_EQ(next.preferences().music, 8);
    EXPECT_EQ(next.preferences().effects, 10);
    EXPECT_EQ(next.preferences().fullscreen, std::optional<bool>(false));
    EXPECT_EQ(next.preferences().controls, engine::Input::TouchControls::Always);
    EXPECT_FALSE(w->storage().exists(w.data.path() + "/PlayerData.dat") &&
                 w->storage().readAll(w.data.path() + "/PlayerData.dat", nullptr)->size() != 487)
        << "the save record stays as it was";

    w->devices().key("Escape", true);
    EXPECT_EQ(w.frame().value_or(""), "Menu");
}

// A bad or partial settings file gives the defaults for what it does not say well.
TEST(KeysAndPad, ABadSettingsFileGivesTheDefaults) {
    struct Case {
        const char* text;
        int music;
        std::optional<bool> full;
    } cases[] = {
        {"", 10, std::nullopt},
        {"music = 3\nfullscreen = yes\n", 3, true},
        {"music = 11\nfullscreen = maybe\n", 10, std::nullopt},
        {"music = -1\n# fullscreen = no\ngarbage\n", 10, std::nullopt},
        {"music=04 # quiet\nfullscreen=no", 4, false},
    };
    for (auto& c : cases) {
        engine::Preferences p = engine::Preferences::parse(c.text);
        EXPECT_EQ(p.music, c.music) << c.text;
        EXPECT_EQ(p.fullscreen, c.full) << c.text;
        EXPECT_EQ(engine::Preferences::parse(p.text()).text(), p.text()) << "written as read";
    }
}

// A recording of a keyboard and pad session notes the keys and buttons
// themselves, so its replay moves and presses the focus the same way.
TEST(KeysAndPad, ARecordedKeyboardAndPadSessionReplaysTheFocus) {
    TempDir dir;
    const std::string file = dir.path() + "/menu.input";
    std::map<int, std::vector<SDL_Event>> play = {
        {3, {key(SDL_KEYDOWN, SDLK_RIGHT)}}, {4, {key(SDL_KEYUP, SDLK_RIGHT)}},
        {6, {pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT)}},
        {7, {pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT), stick(0.9f)}},
        {8, {stick(0)}}, {9, {key(SDL_KEYDOWN, SDLK_RETURN)}},
    };
    auto run = [&](gameworld::World& w, const std::function<void(int)>& before) {
        w.load("Menu");
        std::vector<std::string> seen;
        for (int f = 0; f < 12; ++f) {
            before(f);
            auto asked = w.frame();
            seen.push_back((w->focused() ? w->focused()->name : "-") + ">" + asked.value_or(""));
        }
        return seen;
    };
    gameworld::World live;
    engine::Controls controls(*live);
    app::InputRecorder rec;
    ASSERT_TRUE(rec.open(file, "Menu", 1, nullptr));
    controls.onChange = [&](const std::string& c, const std::string& v) { rec.note(c, v); };
    auto seenLive = run(live, [&](int f) {
        rec.setFrame(f);
        for (auto& e : play[f]) controls.handle(e);
    });
    rec.close();
    EXPECT_EQ(seenLive[8], "Settings>") << "Right: Settings, the d-pad's left: Island1, the stick right: Settings";
    EXPECT_EQ(seenLive[9], "->Settings") << "Return opens it (no focus yet on the new screen)";

    gameworld::World replay;
    app::InputScript s = app::InputScript::load(file);
    auto seenReplay = run(replay, [&](int f) { s.apply(f, *replay); });
    EXPECT_EQ(seenReplay, seenLive);
}

// A pad unplugged lets go of all it held, its buttons' roles too; a key held
// on the keyboard stays held.
TEST(KeysAndPad, AnUnpluggedPadLetsGoOfWhatItHeld) {
    gameworld::World w;
    w.load("Level1");
    engine::Devices& d = w->devices();
    d.padButton("PadA", true, "3");
    d.padButton("PadRight", true, "3");
    d.key("Space", true);
    w.frame();
    ASSERT_TRUE(w->input().button("Jump"));
    ASSERT_EQ(w->input().axis("Hor"), 1);
    d.releaseFrom("pad:3:");
    w.frame();
    EXPECT_FALSE(w->input().button("Jump"));
    EXPECT_FALSE(w->input().getKey("PadA"));
    EXPECT_EQ(w->input().axis("Hor"), 0);
    EXPECT_TRUE(w->input().getKey("Space"));
    EXPECT_EQ(d.held(), (std::vector<std::pair<std::string, std::string>>{{"Space", "down"}}));
}
