// The components of a template object: sprite, text, body, colliders, audio,
// camera, HUD element and on-screen control.
#include "engine/loading/LoaderParts.h"

#include "engine/input/Input.h"

namespace engine {

using namespace loading;

namespace loading {


// The list given to onlyKeys has to name each key read below, so a new field must be added in both
// places. The same goes for the other parsers here.
Sprite parseSprite(const json& j, const Where& w) {
    onlyKeys(j, {"image", "size", "pivot", "color", "sortingLayer", "order", "parallax", "tiled"}, w, "sprite");
    Sprite s;
    s.image = get<std::string>(j, "image", w, "");
    // Where a key is tested with contains, leaving it out keeps the default set by the type
    // itself; the other fields have their defaults written here.
    if (j.contains("size")) s.size = vec2(j["size"], w, "sprite.size");
    if (j.contains("pivot")) s.pivot = vec2(j["pivot"], w, "sprite.pivot");
    if (j.contains("color")) s.color = color(j["color"], w, "sprite.color");
    s.sortingLayer = get<std::string>(j, "sortingLayer", w, "Default");
    s.order = get<int>(j, "order", w, 0);
    s.parallax = get<float>(j, "parallax", w, 1);
    s.tiled = get<bool>(j, "tiled", w, false);
    return s;
}


TextMesh parseText(const json& j, const Where& w) {
    onlyKeys(j, {"text", "color", "anchor", "alignment", "characterSize", "font", "fontSize", "bold", "italic", "lineSpacing",
                 "sortingLayer", "order"},
             w, "text");
    TextMesh t;
    t.text = get<std::string>(j, "text", w, "");
    if (j.contains("color")) t.color = color(j["color"], w, "text.color");
    // The order must match TextMesh::Anchor, since the index is cast to it: "lowerCenter" is entry
    // 7 and becomes the enumerator of value 7.
    static const char* const anchors[] = {"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
                                          "middleRight", "lowerLeft", "lowerCenter", "lowerRight"};
    std::string a = get<std::string>(j, "anchor", w, "middleCenter");
    bool found = false;
    // The 9 is the length of the list above and has to change with it.
    for (int i = 0; i < 9; ++i)
        if (a == anchors[i]) t.anchor = static_cast<TextMesh::Anchor>(i), found = true;
    if (!found) w.fail("text.anchor", "unknown anchor \"" + a + "\"");
    std::string al = get<std::string>(j, "alignment", w, "center");
    if (al == "left") t.alignment = TextMesh::Alignment::Left;
    else if (al == "center") t.alignment = TextMesh::Alignment::Center;
    else if (al == "right") t.alignment = TextMesh::Alignment::Right;
    else w.fail("text.alignment", "expected left, center or right");
    t.characterSize = get<float>(j, "characterSize", w, 0.1f);
    t.font = get<std::string>(j, "font", w, "");
    t.fontSize = get<int>(j, "fontSize", w, 32);
    t.bold = get<bool>(j, "bold", w, false);
    t.italic = get<bool>(j, "italic", w, false);
    t.lineSpacing = get<float>(j, "lineSpacing", w, 1);
    t.sortingLayer = get<std::string>(j, "sortingLayer", w, "Default");
    t.order = get<int>(j, "order", w, 0);
    return t;
}


// An empty object gives a dynamic body of mass 1 that does not rotate; fixedRotation is the one
// switch here that is on by default.
Body parseBody(const json& j, const Where& w) {
    onlyKeys(j, {"type", "mass", "gravityScale", "fixedRotation", "linearDamping", "continuous", "freezeX"}, w, "body");
    Body b;
    std::string type = get<std::string>(j, "type", w, "dynamic");
    if (type == "static") b.type = Body::Type::Static;
    else if (type == "kinematic") b.type = Body::Type::Kinematic;
    else if (type == "dynamic") b.type = Body::Type::Dynamic;
    else w.fail("body.type", "expected static, kinematic or dynamic");
    b.mass = get<float>(j, "mass", w, 1);
    b.setInitialGravityScale(get<float>(j, "gravityScale", w, 1));
    b.fixedRotation = get<bool>(j, "fixedRotation", w, true);
    b.linearDamping = get<float>(j, "linearDamping", w, 0);
    b.continuous = get<bool>(j, "continuous", w, false);
    b.freezeX = get<bool>(j, "freezeX", w, false);
    return b;
}


// The first shape key found decides, in the order box, circle, polygon, chain. If an object has
// both "box" and "circle", the box is used and the circle is not read.
Collider parseCollider(const json& j, const Where& w) {
    onlyKeys(j, {"box", "circle", "polygon", "chain", "loop", "offset", "trigger", "friction", "restitution", "fit"}, w, "colliders");
    Collider c;
    // Shared by polygon and chain, with the lower limit of two points that suits a chain; the
    // field name is passed in so that an error points at the right key.
    auto points = [&](const json& arr, const char* f) {
        if (!arr.is_array() || arr.size() < 2) w.fail(std::string("colliders.") + f, "expected a list of [x, y] points");
        std::vector<Vec2> out;
        for (auto& p : arr) out.push_back(vec2(p, w, std::string("colliders.") + f));
        return out;
    };
    if (j.contains("box")) {
        c.shape = Collider::Shape::Box;
        c.size = vec2(j["box"], w, "colliders.box");
    } else if (j.contains("circle")) {
        c.shape = Collider::Shape::Circle;
        c.radius = num(j["circle"], w, "colliders.circle");
    } else if (j.contains("polygon")) {
        c.shape = Collider::Shape::Polygon;
        c.points = points(j["polygon"], "polygon");
        // The helper has only made sure of two points, so a polygon's stricter limits are checked
        // here.
        if (c.points.size() < 3 || c.points.size() > 8) w.fail("colliders.polygon", "expected 3 to 8 points");
    } else if (j.contains("chain")) {
        c.shape = Collider::Shape::Chain;
        c.points = points(j["chain"], "chain");
    } else if (get<bool>(j, "fit", w, false)) {
        // With "fit" alone the shape is a box whose size is not given in the file; the flag set at
        // the end marks it as one to be fitted to the object.
        c.shape = Collider::Shape::Box;
    } else {
        w.fail("colliders", "expected one of box, circle, polygon, chain");
    }
    c.loop = get<bool>(j, "loop", w, false);
    if (j.contains("offset")) c.offset = vec2(j["offset"], w, "colliders.offset");
    c.isTrigger = get<bool>(j, "trigger", w, false);
    c.friction = get<float>(j, "friction", w, 0.4f);
    c.restitution = get<float>(j, "restitution", w, 0);
    // Read for every shape, so "fit" may also accompany an explicit box or circle.
    c.fitToObject = get<bool>(j, "fit", w, false);
    return c;
}


// playOnLoad is on by default, so a source that is to stay silent at first has to turn it off in
// the file.
AudioSource parseAudio(const json& j, const Where& w) {
    onlyKeys(j, {"clip", "volume", "loop", "playOnLoad"}, w, "audio");
    AudioSource a;
    a.clip = get<std::string>(j, "clip", w, "");
    a.volume = get<float>(j, "volume", w, 1);
    a.loop = get<bool>(j, "loop", w, false);
    a.playOnLoad = get<bool>(j, "playOnLoad", w, true);
    return a;
}


// The listener is on unless the file turns it off, which matters where a scene has more than one
// camera.
Camera parseCamera(const json& j, const Where& w) {
    onlyKeys(j, {"size", "background", "listener"}, w, "camera");
    Camera c;
    c.orthographicSize = get<float>(j, "size", w, 5);
    if (j.contains("background")) c.background = color(j["background"], w, "camera.background");
    c.listenerEnabled = get<bool>(j, "listener", w, true);
    return c;
}


// Text, image, button and toggle are read independently, so one element may have several of them;
// those missing from the file stay unset. The button's target is only a path at this point and is
// handed out through clickTarget, which is left untouched when there is no button.
HudElement parseHud(const json& j, const Where& w, RefValue& clickTarget) {
    onlyKeys(j, {"rect", "order", "text", "image", "button", "toggle"}, w, "hud");
    HudElement h;
    if (j.contains("rect")) {
        auto& r = j["rect"];
        if (!r.is_array() || r.size() != 4) w.fail("hud.rect", "expected [x, y, width, height] in screen pixels");
        // The numbers are taken in the order x, y, width, height, so [10, 20, 100, 40] spans x
        // from 10 to 110 and y from 20 to 60.
        h.rect = {num(r[0], w, "hud.rect"), num(r[1], w, "hud.rect"), num(r[2], w, "hud.rect"), num(r[3], w, "hud.rect")};
    }
    h.order = get<int>(j, "order", w, 0);
    if (j.contains("text")) {
        auto& t = j["text"];
        onlyKeys(t, {"text", "color", "size", "align", "bold"}, w, "hud.text");
        HudText ht;
        ht.text = get<std::string>(t, "text", w, "");
        if (t.contains("color")) ht.color = color(t["color"], w, "hud.text.color");
        ht.fontSize = get<int>(t, "size", w, 24);
        std::string al = get<std::string>(t, "align", w, "left");
        // Any word other than "center" or "right" gives left alignment.
        ht.align = al == "center" ? HudText::Align::Center : al == "right" ? HudText::Align::Right : HudText::Align::Left;
        ht.bold = get<bool>(t, "bold", w, false);
        h.text = ht;
    }
    if (j.contains("image")) {
        auto& i = j["image"];
        onlyKeys(i, {"image", "color", "fill"}, w, "hud.image");
        HudImage hi;
        hi.image = get<std::string>(i, "image", w, "");
        if (i.contains("color")) hi.color = color(i["color"], w, "hud.image.color");
        hi.fill = get<float>(i, "fill", w, 1);
        h.image = hi;
    }
    if (j.contains("button")) {
        auto& b = j["button"];
        onlyKeys(b, {"enabled", "disabledImage", "target", "method", "key"}, w, "hud.button");
        HudButton hb;
        hb.enabled = get<bool>(b, "enabled", w, true);
        hb.disabledImage = get<std::string>(b, "disabledImage", w, "");
        hb.method = get<std::string>(b, "method", w, "");
        // Goes to the caller's reference and not into the button, which keeps only the method's
        // name.
        clickTarget.path = get<std::string>(b, "target", w, "");
        hb.key = get<std::string>(b, "key", w, "");
        // Checked against the input model's own list, so a new key has to be added there before a
        // HUD button can stand for it.
        if (!hb.key.empty() && !Input::isKeyName(hb.key)) w.fail("hud.button.key", "unknown key \"" + hb.key + "\"");
        // A click either calls a method or taps a key. Having neither is accepted.
        if (!hb.key.empty() && !hb.method.empty()) w.fail("hud.button.key", "a button has a method or a key, not both");
        h.button = hb;
    }
    if (j.contains("toggle")) {
        auto& t = j["toggle"];
        onlyKeys(t, {"isOn", "onImage", "offImage", "mutes"}, w, "hud.toggle");
        HudToggle ht;
        ht.isOn = get<bool>(t, "isOn", w, false);
        ht.onImage = get<std::string>(t, "onImage", w, "");
        ht.offImage = get<std::string>(t, "offImage", w, "");
        ht.mutes = get<bool>(t, "mutes", w, false);
        h.toggle = ht;
    }
    return h;
}


// The kind decides how Controls treats a touch: a button is held, a stick gives a value in
// proportion to the distance from its centre, and a pad gives full left or right.
VirtualControl parseControl(const json& j, const Where& w) {
    onlyKeys(j, {"kind", "name", "padding", "key"}, w, "control");
    VirtualControl c;
    std::string k = get<std::string>(j, "kind", w, "button");
    if (k == "stick") c.kind = VirtualControl::Kind::Stick;
    else if (k == "pad") c.kind = VirtualControl::Kind::Pad;
    else if (k == "button") c.kind = VirtualControl::Kind::Button;
    else w.fail("control.kind", "expected stick, pad or button");
    c.name = get<std::string>(j, "name", w, "");
    // Controls::hold() sends this name to the input model, which knows "Jump" or "Fire" as
    // buttons; a key name such as "Space" is refused here.
    if (c.kind == VirtualControl::Kind::Button && !Input::isButtonName(c.name)) w.fail("control.name", "unknown button \"" + c.name + "\"");
    // Controls::updateHor() feeds only the one axis, so another name would have no effect there.
    if (c.kind != VirtualControl::Kind::Button && c.name != "Hor") w.fail("control.name", "a stick or pad feeds \"Hor\"");
    // Controls::controlAt() passes this margin on when testing a touch, so a finger slightly
    // beside the drawn control still works it.
    c.padding = get<float>(j, "padding", w, 16);
    c.key = get<std::string>(j, "key", w, "");
    return c;
}

}  // namespace loading

}  // namespace engine
