#pragma once
// The HUD model: screen-space texts, images with a fill fraction, buttons and
// toggles, and the on-screen virtual controls. Rects are in pixels of the
// 800 x 400 screen, y down from the top left.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py, float pad = 0) const {
        return px >= x - pad && px < x + w + pad && py >= y - pad && py < y + h + pad;
    }
};

struct HudText {
    std::string text;
    Color color;
    int fontSize = 24;
    enum class Align { Left, Center, Right } align = Align::Left;
    bool bold = false;
};

struct HudImage {
    std::string image;  // path below assets/sprites/; empty draws a plain rectangle
    Color color;
    float fill = 1;     // horizontal fill fraction, 0..1, from the left
};

struct HudButton {
    bool enabled = true;
    std::string disabledImage;
    // The click action bound in the scene: a method of a behaviour of `target`.
    ObjectRef target;
    std::string method;
    // Or the key the button stands for ("Escape": the pause button works as the back key).
    std::string key;
    std::function<void()> action;
};

struct HudToggle {
    bool isOn = false;
    bool mutes = false;  // a sound toggle, on = muted; built on in a run started muted
    std::string onImage, offImage;
};

struct HudElement {
    Rect rect;
    int order = 0;
    std::optional<HudText> text;
    std::optional<HudImage> image;
    std::optional<HudButton> button;
    std::optional<HudToggle> toggle;
};

// An on-screen control feeding the input model: the axis "Hor" (a stick or a
// left/right pad) or a button such as "Jump". Its hit area is the element's
// rect grown by `padding` pixels.
struct VirtualControl {
    enum class Kind { Stick, Pad, Button } kind = Kind::Button;
    std::string name;  // "Hor", "Jump", "Fire", "Hit", "Enter", "buy"
    float padding = 16;
    // The key that does the same ("Return"). While the touch controls are
    // hidden, a shown button with a key is drawn as a keyboard prompt: the key,
    // then its HUD text (or its name). Its HUD text shows only in the prompt.
    std::string key;
};

template <> inline HudElement* componentOf<HudElement>(Object& o) { return o.hud.get(); }
template <> inline HudText* componentOf<HudText>(Object& o) { return o.hud && o.hud->text ? &*o.hud->text : nullptr; }
template <> inline HudImage* componentOf<HudImage>(Object& o) { return o.hud && o.hud->image ? &*o.hud->image : nullptr; }
template <> inline HudButton* componentOf<HudButton>(Object& o) { return o.hud && o.hud->button ? &*o.hud->button : nullptr; }
template <> inline HudToggle* componentOf<HudToggle>(Object& o) { return o.hud && o.hud->toggle ? &*o.hud->toggle : nullptr; }
template <> inline VirtualControl* componentOf<VirtualControl>(Object& o) { return o.control.get(); }
template <> inline const char* Fields::componentName<HudElement>() { return "HUD element"; }
template <> inline const char* Fields::componentName<HudText>() { return "HUD text"; }
template <> inline const char* Fields::componentName<HudImage>() { return "HUD image"; }
template <> inline const char* Fields::componentName<HudButton>() { return "HUD button"; }
template <> inline const char* Fields::componentName<HudToggle>() { return "HUD toggle"; }

}  // namespace engine
