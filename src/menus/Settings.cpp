/*
 * Steps the engine's shared Preferences from on-screen buttons, whose actions reach the methods
 * through the names given in describe. Each method that alters a preference does so in place and
 * ends in changed, which applies and then stores them all. None of them touches the labels: update
 * rewrites those from the same preferences every frame.
 */
#include "menus/Settings.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "progress/LevelGrid.h"

void Settings::describe(engine::Fields& f) {
    f.field("MusicText", MusicText);
    f.field("EffectsText", EffectsText);
    f.field("FullText", FullText);
    f.field("ControlsText", ControlsText);
    f.method("MusicDown", [this] { MusicDown(); });
    f.method("MusicUp", [this] { MusicUp(); });
    f.method("EffectsDown", [this] { EffectsDown(); });
    f.method("EffectsUp", [this] { EffectsUp(); });
    f.method("FullScreen", [this] { FullScreen(); });
    f.method("Controls", [this] { Controls(); });
    f.method("Back", [this] { Back(); });
}

void Settings::onLoad() { engine().requestDisplay(800, 400, true); }

void Settings::update() {
    auto& e = engine();
    e.setTimeScale(1);
    if (e.input().getKeyDown(engine::Key::Escape)) Back();
    const engine::Preferences& p = e.preferences();
    auto set = [](engine::Ref<engine::HudText>& t, const std::string& s) {
        if (t) t->text = s;
    };
    set(MusicText, std::to_string(p.music * 10) + " %");
    set(EffectsText, std::to_string(p.effects * 10) + " %");
    set(FullText, !p.fullscreen ? "As the game asks" : *p.fullscreen ? "Full screen" : "Window");
    using TC = engine::Input::TouchControls;
    set(ControlsText, p.controls == TC::Always ? "Always" : p.controls == TC::Never ? "Never" : "Automatic");
}

// At either end the clamp holds the value: a step down from 0 leaves 0, yet changed still applies
// and writes.
void Settings::music(int by) {
    auto& p = engine().preferences();
    p.music = std::clamp(p.music + by, 0, engine::Preferences::kSteps);
    changed();
}

void Settings::effects(int by) {
    auto& p = engine().preferences();
    p.effects = std::clamp(p.effects + by, 0, engine::Preferences::kSteps);
    changed();
}

// As the game asks (full screen), then a window, then full screen again.
void Settings::FullScreen() {
    auto& p = engine().preferences();
    // Unset is tested before the value is read, since an empty optional holds none. Both results
    // are set values, so a press never leads back to unset.
    p.fullscreen = !p.fullscreen || *p.fullscreen ? std::optional<bool>(false) : std::optional<bool>(true);
    changed();
}

void Settings::Controls() {
    using TC = engine::Input::TouchControls;
    auto& p = engine().preferences();
    p.controls = p.controls == TC::Auto ? TC::Always : p.controls == TC::Always ? TC::Never : TC::Auto;
    changed();
}

void Settings::Back() { engine().loadScene(std::string(grid::kMenuScene)); }

void Settings::changed() {
    auto& e = engine();
    // Applied before the write, so when writing fails the choice still holds in memory and only a
    // warning is logged.
    e.applyPreferences();
    std::string err;
    if (!e.preferences().write(e.storage(), &err)) e.log().warning("the settings are not kept: " + err);
}
