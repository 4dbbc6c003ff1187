/*
 * Reads project, animator, template and scene files as JSON and turns them into checked
 * definitions, throwing LoadError with the file, object and field when something does not fit. A
 * file first passes the size, depth and number checks, then is parsed key by key; references and
 * collider shapes are checked last. Templates load the templates that their fields name. Animators
 * and templates are cached by name, while a scene is parsed anew at each call. A scene object with
 * a class starts as a copy of that template's root and is then changed by its Tiled properties.
 */
#include "engine/Loader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/Input.h"
#include "engine/Registry.h"

namespace engine {

using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Where a message points: the file, the object (name and id) and the field.
struct Where {
    std::string file;
    std::string object;
    int id = 0;
    // Builds the message from the parts that are known: an object with neither name nor id is left
    // out, and so is an empty field, so a fault of a whole file reads as file and reason. It does
    // not return, which lets a function that must give a value end in a call to it.
    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        std::ostringstream m;
        m << file;
        if (!object.empty() || id) m << ": object \"" << object << "\" (id " << id << ")";
        if (!field.empty()) m << ": field \"" << field << "\"";
        m << ": " << what;
        throw LoadError(m.str());
    }
};

// Limits no real level comes near; past them a file is refused, not built.
constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
constexpr int kMaxDepth = 64;               // nesting of JSON arrays and objects
constexpr double kMaxReal = 1e7;            // any real number in a file
constexpr std::size_t kMaxNameLength = 128;  // template, animator and class names
constexpr std::size_t kMaxPathLength = 256;  // picture and sound files
constexpr int kMaxMapSide = 4096;           // tiles across or down
// Checked apart from the sides, because two permitted sides can still multiply too far: 4096 x
// 4096 is 16 times this number.
constexpr int64_t kMaxMapTiles = 1 << 20;
// Bounds the tile table of each layer too, since tiledLayers makes it as long as the highest id
// plus one.
constexpr int kMaxTileId = 1 << 16;         // firstgid + tile id
constexpr std::size_t kMaxColliders = 64;   // on one object
constexpr double kMaxScale = 1000;
constexpr std::size_t kMaxMergedColliders = 20000;  // of one tile layer

// The deepest nesting of brackets outside strings, counted before parsing so
// that no deep value is ever built, copied or freed recursively.
int nestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    // Brackets inside strings do not count, so the scan tracks where strings begin and end. A
    // backslash shields the character after it, so an escaped quote does not end the string.
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // Unbalanced text can take the depth below 0; the parse that follows reports such
            // text.
            --depth;
        }
    }
    return deepest;
}

// Refuses numbers that no conversion to float or int may meet: reals beyond
// kMaxReal and integers outside 32 bits (a tile id with its flip bits is an
// unsigned 32-bit integer). Names the place as a JSON pointer, and the
// nearest enclosing object's name when it has one.
void screenNumbers(const json& root, const std::string& shown) {
    struct Item {
        const json* j;
        std::string at;
        std::string owner;
    };
    // An explicit stack takes the place of recursion. Each entry carries its pointer path and the
    // name of the nearest named object, and is moved off the stack before its children are pushed,
    // because push_back may move the storage.
    std::vector<Item> stack{{&root, "", ""}};
    while (!stack.empty()) {
        Item it = std::move(stack.back());
        stack.pop_back();
        const json& j = *it.j;
        // The test for reals is a negated <=, so a NaN would fail it as well. Whole numbers may
        // run from -2147483648 to 4294967295. The parser stores non-negative integers as unsigned
        // and negative ones as signed, hence one test for each end.
        bool bad = (j.is_number_float() && !(std::abs(j.get<double>()) <= kMaxReal)) ||
                   (j.is_number_unsigned() && j.get<uint64_t>() > UINT32_MAX) ||
                   (j.is_number_integer() && !j.is_number_unsigned() && j.get<int64_t>() < INT32_MIN);
        if (bad) {
            std::string where = it.owner.empty() ? "" : ": object \"" + it.owner + "\"";
            throw LoadError(shown + where + ": field \"" + it.at + "\": the number " + j.dump() + " is out of range");
        }
        if (j.is_object()) {
            std::string owner = it.owner;
            // The owner changes before the object's values are pushed, so a bad number in a
            // nameless part, such as a body, is reported under the object that holds it.
            if (auto n = j.find("name"); n != j.end() && n->is_string()) owner = n->get<std::string>();
            for (auto& [k, v] : j.items()) stack.push_back({&v, it.at + "/" + k, owner});
        } else if (j.is_array()) {
            for (std::size_t i = 0; i < j.size(); ++i) stack.push_back({&j[i], it.at + "/" + std::to_string(i), it.owner});
        }
    }
}

json readJson(const std::string& path, const std::string& shown) {
    std::error_code ec;
    // Asked with an error code and not an exception, so a missing or unreachable path ends in a
    // LoadError like the other faults.
    auto status = fs::status(path, ec);
    if (ec || !fs::exists(status)) throw LoadError(shown + ": cannot open the file");
    if (!fs::is_regular_file(status)) throw LoadError(shown + ": is not a file");
    // The size is tested before a byte is read. A failed query ends here too, as ec is looked at
    // after the call that sets it.
    if (fs::file_size(path, ec) > kMaxFileBytes || ec) throw LoadError(shown + ": larger than 8 MB");
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) throw LoadError(shown + ": cannot read the file");
    if (nestingDepth(text) > kMaxDepth) throw LoadError(shown + ": nested more than " + std::to_string(kMaxDepth) + " deep");
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {  // parse errors and number overflows alike
        throw LoadError(shown + ": not valid JSON (" + e.what() + ")");
    }
    // This is the one place where JSON text is parsed, so screening here covers project, animator,
    // template, map and tileset files alike.
    screenNumbers(j, shown);
    return j;
}

// A template or animator name: a plain file name in its folder.
void checkName(const std::string& name, const std::string& shown) {
    // Both kinds of slash are refused on every platform, as are the two dot names; dots inside a
    // longer name pass, as in boss.v2. The callers join the name to a folder, so it must not bring
    // folders of its own.
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos)
        throw LoadError(shown + ": not a file name (1 to " + std::to_string(kMaxNameLength) + " characters, no folders)");
}

float num(const json& j, const Where& w, const std::string& field) {
    // The test is needed because get<float> alone would turn true into 1.
    if (!j.is_number()) w.fail(field, "expected a number");
    return j.get<float>();
}

Vec3 vec3(const json& j, const Where& w, const std::string& field, Vec3 def) {
    // A missing key arrives here as null, since parseObject asks with an empty default, and gives
    // def whole. With two numbers z comes from def: a scale of [3, 4] becomes 3, 4, 1.
    if (j.is_null()) return def;
    if (!j.is_array() || j.size() < 2 || j.size() > 3) w.fail(field, "expected [x, y] or [x, y, z]");
    return {num(j[0], w, field), num(j[1], w, field), j.size() > 2 ? num(j[2], w, field) : def.z};
}

Vec2 vec2(const json& j, const Where& w, const std::string& field) {
    if (!j.is_array() || j.size() != 2) w.fail(field, "expected [x, y]");
    return {num(j[0], w, field), num(j[1], w, field)};
}

Color color(const json& j, const Where& w, const std::string& field) {
    if (j.is_string()) {  // "#RRGGBB" or "#AARRGGBB" (Tiled)
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) w.fail(field, "expected a colour #RRGGBB or #AARRGGBB");
        // Reads two hex digits as 0 to 1. In the long form alpha comes first: #80FF0000 is red 1,
        // green 0, blue 0 and alpha 128/255, about 0.5.
        auto hex = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
        // std::stoi throws when a pair does not start with a hex digit; the catch turns that into
        // the same message as a wrong length.
        try {
            if (s.size() == 7) return {hex(1), hex(3), hex(5), 1};
            return {hex(3), hex(5), hex(7), hex(1)};
        } catch (...) {
            w.fail(field, "expected a colour #RRGGBB or #AARRGGBB");
        }
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) w.fail(field, "expected [r, g, b] or [r, g, b, a]");
    // A list holds the components as they are used, without a division by 255; a missing alpha
    // means opaque.
    return {num(j[0], w, field), num(j[1], w, field), num(j[2], w, field), j.size() > 3 ? num(j[3], w, field) : 1};
}

template <class T>
T get(const json& o, const char* key, const Where& w, T def) {
    auto it = o.find(key);
    // Missing and null both give the default, so a file may leave a key out or blank. A value that
    // nlohmann cannot convert is reported under its key, with the object that w names.
    if (it == o.end() || it->is_null()) return def;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        w.fail(key, "has the wrong type");
    }
}

// Reports a misspelt key, which would otherwise go unseen because the readers take a default for
// what they do not find. It also proves that o is an object, which the lookups after it rely on.
// The text in what goes before the key in the message: an unknown key colour in a sprite is
// reported as sprite.colour.
void onlyKeys(const json& o, std::initializer_list<const char*> keys, const Where& w, const std::string& what) {
    if (!o.is_object()) w.fail(what, "expected an object");
    for (auto& [k, v] : o.items()) {
        bool known = false;
        for (const char* key : keys) known = known || k == key;
        if (!known) w.fail(what.empty() ? k : what + "." + k, "unknown key");
    }
}

// Size, pivot and color keep the defaults of Sprite when left out; the other keys take the
// defaults given here. The image path is stored as written and not looked up.
Sprite parseSprite(const json& j, const Where& w) {
    onlyKeys(j, {"image", "size", "pivot", "color", "sortingLayer", "order", "parallax", "tiled"}, w, "sprite");
    Sprite s;
    s.image = get<std::string>(j, "image", w, "");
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
    // The index is cast to TextMesh::Anchor, so this list must follow the order of that enum:
    // middleCenter is index 4. A change to one order must be made in the other.
    static const char* const anchors[] = {"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
                                          "middleRight", "lowerLeft", "lowerCenter", "lowerRight"};
    std::string a = get<std::string>(j, "anchor", w, "middleCenter");
    bool found = false;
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

// An empty object gives a dynamic body of mass 1 under full gravity that does not rotate, so a
// body meant to turn has to set fixedRotation to false.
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

// The shape keys are tried in the order box, circle, polygon, chain; the first one present decides
// and the rest are ignored. A collider may also have fit alone: it becomes a box that takes its
// size from the rectangle drawn in the map, in tiledObject, and keeps Collider's own size where no
// rectangle is given.
Collider parseCollider(const json& j, const Where& w) {
    onlyKeys(j, {"box", "circle", "polygon", "chain", "loop", "offset", "trigger", "friction", "restitution", "fit"}, w, "colliders");
    Collider c;
    // Serves polygon and chain. Two points are enough for a chain; the polygon case tightens the
    // bounds afterwards.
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
        if (c.points.size() < 3 || c.points.size() > 8) w.fail("colliders.polygon", "expected 3 to 8 points");
    } else if (j.contains("chain")) {
        c.shape = Collider::Shape::Chain;
        c.points = points(j["chain"], "chain");
    } else if (get<bool>(j, "fit", w, false)) {
        c.shape = Collider::Shape::Box;
    } else {
        w.fail("colliders", "expected one of box, circle, polygon, chain");
    }
    c.loop = get<bool>(j, "loop", w, false);
    if (j.contains("offset")) c.offset = vec2(j["offset"], w, "colliders.offset");
    c.isTrigger = get<bool>(j, "trigger", w, false);
    c.friction = get<float>(j, "friction", w, 0.4f);
    c.restitution = get<float>(j, "restitution", w, 0);
    c.fitToObject = get<bool>(j, "fit", w, false);
    return c;
}

AudioSource parseAudio(const json& j, const Where& w) {
    onlyKeys(j, {"clip", "volume", "loop", "playOnLoad"}, w, "audio");
    AudioSource a;
    a.clip = get<std::string>(j, "clip", w, "");
    a.volume = get<float>(j, "volume", w, 1);
    a.loop = get<bool>(j, "loop", w, false);
    a.playOnLoad = get<bool>(j, "playOnLoad", w, true);
    return a;
}

Camera parseCamera(const json& j, const Where& w) {
    onlyKeys(j, {"size", "background", "listener"}, w, "camera");
    Camera c;
    c.orthographicSize = get<float>(j, "size", w, 5);
    if (j.contains("background")) c.background = color(j["background"], w, "camera.background");
    c.listenerEnabled = get<bool>(j, "listener", w, true);
    return c;
}

// Text, image, button and toggle can be present together, and a part without its key stays empty.
// The click target goes out through clickTarget and not into the element, because it is a
// reference that checkRefs resolves later.
HudElement parseHud(const json& j, const Where& w, RefValue& clickTarget) {
    onlyKeys(j, {"rect", "order", "text", "image", "button", "toggle"}, w, "hud");
    HudElement h;
    if (j.contains("rect")) {
        auto& r = j["rect"];
        if (!r.is_array() || r.size() != 4) w.fail("hud.rect", "expected [x, y, width, height] in screen pixels");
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
        clickTarget.path = get<std::string>(b, "target", w, "");
        hb.key = get<std::string>(b, "key", w, "");
        // A button either calls a method or stands for a key. The key must be a name that Input
        // knows, so a misspelt one is found at load and not when it is pressed.
        if (!hb.key.empty() && !Input::isKeyName(hb.key)) w.fail("hud.button.key", "unknown key \"" + hb.key + "\"");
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

VirtualControl parseControl(const json& j, const Where& w) {
    onlyKeys(j, {"kind", "name", "padding", "key"}, w, "control");
    VirtualControl c;
    std::string k = get<std::string>(j, "kind", w, "button");
    if (k == "stick") c.kind = VirtualControl::Kind::Stick;
    else if (k == "pad") c.kind = VirtualControl::Kind::Pad;
    else if (k == "button") c.kind = VirtualControl::Kind::Button;
    else w.fail("control.kind", "expected stick, pad or button");
    c.name = get<std::string>(j, "name", w, "");
    // The kind defaults to button, so an empty control is refused here for its missing name.
    // Sticks and pads are held to the one axis name instead.
    if (c.kind == VirtualControl::Kind::Button && !Input::isButtonName(c.name)) w.fail("control.name", "unknown button \"" + c.name + "\"");
    if (c.kind != VirtualControl::Kind::Button && c.name != "Hor") w.fail("control.name", "a stick or pad feeds \"Hor\"");
    c.padding = get<float>(j, "padding", w, 16);
    c.key = get<std::string>(j, "key", w, "");
    return c;
}

// The texts must match the component names that Fields gives in what: an unknown one returns false
// and so fails the reference. Colliders without a body count as a physics body as well.
bool defHas(const ObjectDef& d, const std::string& what) {
    if (what == "HUD text") return d.hud && d.hud->text;
    if (what == "HUD image") return d.hud && d.hud->image;
    if (what == "HUD button") return d.hud && d.hud->button;
    if (what == "HUD toggle") return d.hud && d.hud->toggle;
    if (what == "HUD element") return d.hud.has_value();
    if (what == "animator") return d.animator != nullptr;
    if (what == "physics body") return d.body.has_value() || !d.colliders.empty();
    if (what == "collider") return !d.colliders.empty();
    if (what == "sprite") return d.sprite.has_value();
    if (what == "text") return d.text.has_value();
    if (what == "camera") return d.camera.has_value();
    if (what == "audio source") return d.audio.has_value();
    return false;
}

// Follows the names level by level from the roots. Empty parts are dropped, so /A/B and A//B/ lead
// to the same object. Among siblings of one name the first is taken, with no way back when its
// children lack the next part. An empty path, or one of slashes alone, finds nothing.
const ObjectDef* findPath(const std::vector<ObjectDef>& roots, const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    for (std::string p; std::getline(ss, p, '/');)
        if (!p.empty()) parts.push_back(p);
    const std::vector<ObjectDef>* level = &roots;
    const ObjectDef* found = nullptr;
    for (auto& p : parts) {
        found = nullptr;
        for (auto& d : *level)
            if (d.name == p) { found = &d; break; }
        if (!found) return nullptr;
        level = &found->children;
    }
    return found;
}

// Walks every def of a tree (pre-order).
template <class F>
void walk(std::vector<ObjectDef>& defs, F&& f) {
    for (auto& d : defs) {
        f(d);
        walk(d.children, f);
    }
}

}  // namespace

// Holds the parse steps that need the loader's registry, physics layers or caches, together with
// the Tiled helpers. It keeps no state besides the reference to the loader, so each template or
// map load makes its own.
struct Loader::Impl {
    Loader& L;

    // Names an object by what it holds, whatever the types of its fields.
    static Where where(const std::string& file, const json& o) {
        Where w{file, "", 0};
        if (!o.is_object()) return w;
        // The types are tested before each get, so a name or id of the wrong type cannot raise an
        // error here; it is left for the object's own checks to report.
        if (auto n = o.find("name"); n != o.end() && n->is_string()) w.object = n->get<std::string>();
        if (auto i = o.find("id"); i != o.end() && i->is_number_integer()) w.id = i->get<int>();
        return w;
    }

    int layerOf(const std::string& name, const Where& w, const std::string& field) {
        int i = L.physics_.layerIndex(name);
        if (i < 0) w.fail(field, "unknown physics layer \"" + name + "\"");
        return i;
    }

    LayerMask maskOf(const json& v, const Where& w, const std::string& field) {
        LayerMask m;
        // A number is the bit mask itself and not a layer index: 4 means layer 2.
        if (v.is_number_integer()) { m.bits = v.get<uint32_t>(); return m; }
        if (!v.is_string()) w.fail(field, "expected layer names separated by commas, or a number");
        std::stringstream ss(v.get<std::string>());
        for (std::string n; std::getline(ss, n, ',');) {
            // Trims spaces around a name, so "Ground, Water" sets two bits, and a part left empty
            // is skipped. On an empty part find_last_not_of returns npos, and npos + 1 is 0, so
            // the second erase has nothing to remove.
            n.erase(0, n.find_first_not_of(' '));
            n.erase(n.find_last_not_of(' ') + 1);
            if (!n.empty()) m.bits |= 1u << layerOf(n, w, field);
        }
        return m;
    }

    // Converts a value for a behaviour's field, checking it fits the field's kind.
    // `tiledType` is the Tiled property type ("" for template JSON).
    FieldValue fieldValue(const Fields::Field& f, const json& v, const std::string& tiledType, const Where& w,
                          const std::string& shown) {
        using K = Fields::Kind;
        // fail throws, so nothing is returned; the return type is there to let a case write return
        // wrong(...).
        auto wrong = [&](const char* expected) -> FieldValue { w.fail(shown, std::string("expected ") + expected); };
        // Values from template JSON have no property type and are judged by their JSON type alone.
        // A value from Tiled must in most cases carry a fitting property type as well, so a file
        // property does not pass for a string field.
        bool tiled = !tiledType.empty();
        switch (f.kind) {
            case K::Int:
                if (!v.is_number_integer() || (tiled && tiledType != "int")) return wrong("an int");
                return v.get<int64_t>();
            case K::Float:
                // A whole number passes for a float field, also as a Tiled int property; a real
                // number does not pass for an int field.
                if (!v.is_number() || (tiled && tiledType != "float" && tiledType != "int")) return wrong("a float");
                return v.get<double>();
            case K::Bool:
                if (!v.is_boolean()) return wrong("a bool");
                return v.get<bool>();
            case K::String:
                if (!v.is_string() || (tiled && tiledType != "string")) return wrong("a string");
                return v.get<std::string>();
            case K::Color:
                if (tiled && tiledType != "color") return wrong("a color");
                return color(v, w, shown);
            case K::LayerMask:
                if (tiled && tiledType != "string" && tiledType != "int") return wrong("layer names");
                return maskOf(v, w, shown);
            case K::Template: {
                if (!v.is_string() || (tiled && tiledType != "file" && tiledType != "string")) return wrong("a template file");
                // The folder and the extension are dropped, so ../templates/Rock.json and Rock
                // both load the template Rock. An empty value becomes an empty TemplateRef, which
                // requireRefs counts as not set.
                std::string name = fs::path(v.get<std::string>()).stem().string();
                if (name.empty()) return TemplateRef{};
                try {
                    // Loads the named template at once, and through it the templates that its own
                    // fields name. A chain that comes back to its start is stopped by loading_ in
                    // loadTemplate.
                    return L.loadTemplate(name);
                } catch (const LoadError& e) {
                    w.fail(shown, std::string("template \"") + name + "\" does not load: " + e.what());
                }
            }
            case K::Object:
            case K::Component: {
                RefValue r;
                if (v.is_null()) return r;
                // A Tiled object property holds the target's id, a string holds a path. Neither is
                // looked up here, because the target may stand later in the file; checkRefs does
                // that when the tree or the scene is complete.
                if (tiled && tiledType == "object") r.id = v.get<int>();
                else if (v.is_string() && (!tiled || tiledType == "string")) r.path = v.get<std::string>();
                else return wrong("an object");
                return r;
            }
        }
        return wrong("a value");
    }

    // Makes a throwaway instance to read a class's field table.
    std::unique_ptr<Behaviour> instance(const std::string& cls, Fields& f, const Where& w) {
        // describe is a member function, so the field table can be had only from an instance. It
        // registers the instance's own members and methods in f, so callers hold on to the
        // returned pointer while they use f.
        auto b = L.registry_.make(cls);
        if (!b) w.fail("behaviours", "unknown behaviour \"" + cls + "\"");
        b->describe(f);
        return b;
    }

    // Builds one object and then its children by recursion, whose depth the nesting check in
    // readJson bounds. Each child gets its own Where, so an error names the child and not the
    // root. Templates and animators are loaded on the way, while object references are stored as
    // written and resolved by checkRefs.
    ObjectDef parseObject(const json& j, const std::string& file) {
        Where w = where(file, j);
        onlyKeys(j, {"name", "tag", "layer", "active", "lifetime", "position", "rotation", "scale", "sprite", "text", "camera", "audio", "body",
                     "colliders", "animator", "hud", "control", "limitX", "leaves", "behaviours", "children"},
                 w, "");
        ObjectDef d;
        d.origin = file;
        d.name = get<std::string>(j, "name", w, "");
        d.tag = get<std::string>(j, "tag", w, "");
        if (j.contains("layer")) d.layer = layerOf(get<std::string>(j, "layer", w, ""), w, "layer");
        d.active = get<bool>(j, "active", w, true);
        d.lifetime = get<double>(j, "lifetime", w, 0.0);
        d.position = vec3(j.value("position", json()), w, "position", {});
        d.rotation = vec3(j.value("rotation", json()), w, "rotation", {});
        d.scale = vec3(j.value("scale", json()), w, "scale", {1, 1, 1});
        // This bounds the object's own scale, and negative values pass as mirroring. The product
        // with the parents' scales is judged later, by checkShapes.
        for (float v : {d.scale.x, d.scale.y, d.scale.z})
            if (std::abs(v) > kMaxScale) w.fail("scale", "expected scales from -1000 to 1000");
        if (j.contains("sprite")) d.sprite = parseSprite(j["sprite"], w);
        if (j.contains("text")) d.text = parseText(j["text"], w);
        if (j.contains("camera")) d.camera = parseCamera(j["camera"], w);
        if (j.contains("audio")) d.audio = parseAudio(j["audio"], w);
        if (j.contains("body")) d.body = parseBody(j["body"], w);
        if (j.contains("colliders")) {
            if (!j["colliders"].is_array()) w.fail("colliders", "expected a list");
            if (j["colliders"].size() > kMaxColliders)
                w.fail("colliders", "more than " + std::to_string(kMaxColliders) + " colliders on one object");
            for (auto& c : j["colliders"]) d.colliders.push_back(parseCollider(c, w));
        }
        if (j.contains("animator")) {
            std::string a = get<std::string>(j, "animator", w, "");
            // The animator's own error is wrapped in a second one, so the message names the object
            // that uses it as well as the fault inside the animator file.
            try {
                d.animator = L.loadAnimator(a);
            } catch (const LoadError& e) {
                w.fail("animator", e.what());
            }
        }
        if (j.contains("hud")) d.hud = parseHud(j["hud"], w, d.clickTarget);
        if (j.contains("control")) d.control = parseControl(j["control"], w);
        if (j.contains("leaves")) {
            std::string name = get<std::string>(j, "leaves", w, "");
            try {
                d.leaves = L.loadTemplate(name);
            } catch (const LoadError& e) {
                w.fail("leaves", std::string("template \"") + name + "\" does not load: " + e.what());
            }
        }
        if (j.contains("limitX")) {
            auto& l = j["limitX"];
            if (!l.is_array() || l.size() != 2) w.fail("limitX", "expected [min, max]");
            d.limitX = Vec2{num(l[0], w, "limitX"), num(l[1], w, "limitX")};
            if (d.limitX->x > d.limitX->y) w.fail("limitX", "min is above max");
        }
        if (j.contains("behaviours")) {
            if (!j["behaviours"].is_array()) w.fail("behaviours", "expected a list");
            for (auto& bj : j["behaviours"]) {
                onlyKeys(bj, {"class", "fields"}, w, "behaviours");
                BehaviourDef bd;
                bd.className = get<std::string>(bj, "class", w, "");
                Fields f;
                // keep has to live until the fields below are converted, as f describes that
                // instance.
                auto keep = instance(bd.className, f, w);
                if (bj.contains("fields")) {
                    if (!bj["fields"].is_object()) w.fail(bd.className + ".fields", "expected an object");
                    for (auto& [k, v] : bj["fields"].items()) {
                        const Fields::Field* field = f.find(k);
                        if (!field) w.fail(bd.className + "." + k, "unknown field of " + bd.className);
                        bd.fields.push_back({k, fieldValue(*field, v, "", w, bd.className + "." + k)});
                    }
                }
                d.behaviours.push_back(std::move(bd));
            }
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) w.fail("children", "expected a list");
            for (auto& c : j["children"]) d.children.push_back(parseObject(c, file));
        }
        return d;
    }

    // Behaviours use the objects and templates the scene gives them without
    // checking: a placed object must set each one its behaviours declare.
    static void requireRefs(const ObjectDef& d, const BehaviourDef& bd, const Fields& f) {
        for (const Fields::Field& field : f.fields()) {
            using K = Fields::Kind;
            // Fields of other kinds need no setting: they keep the value that the class gives
            // them.
            if (field.kind != K::Object && field.kind != K::Component && field.kind != K::Template) continue;
            bool set = false;
            for (const FieldSetting& s : bd.fields) {
                if (s.name != field.name) continue;
                // A setting can be present and still be empty, such as a null object or a template
                // with an empty name, and then counts as not set. A field that its class declares
                // optional passes anyway, like Player of FireCannon, which the cannon finds by tag
                // at start.
                if (auto* r = std::get_if<RefValue>(&s.value)) set = !r->empty();
                else if (auto* t = std::get_if<TemplateRef>(&s.value)) set = *t != nullptr;
            }
            if (!set && !field.optional)
                Where{d.origin, d.name, d.id}.fail(field.name, "not set, and " + bd.className + " needs it");
        }
    }

    // Checks every reference of a template-rooted tree: relative paths inside
    // the template; absolute ones against `scene` when given.
    void checkRefs(ObjectDef& root, const std::vector<ObjectDef>* scene, const std::map<int, const ObjectDef*>* ids) {
        // Finds the target in one of three ways: by Tiled id among the scene's objects, by a path
        // with a leading slash from the scene's roots, or by another path from the root of the
        // tree, where a single dot means that root. The target must then hold the component that
        // the field asks for.
        auto resolve = [&](RefValue& r, const std::string& what, const ObjectDef& holder, const std::string& field) {
            Where w{holder.origin, holder.name, holder.id};
            if (r.empty()) return;
            const ObjectDef* t = nullptr;
            if (r.id) {
                if (!ids) w.fail(field, "object ids only work in scenes");
                auto it = ids->find(r.id);
                if (it == ids->end()) w.fail(field, "refers to no object (id " + std::to_string(r.id) + ")");
                t = it->second;
            } else if (r.path[0] == '/') {
                if (!scene) return;  // checked when the template is placed or spawned
                t = findPath(*scene, r.path);
                if (!t) w.fail(field, "refers to no object \"" + r.path + "\"");
            } else {
                // The search starts at the root's children and not at the object that holds the
                // reference: a grandchild that names Gun gets the Gun directly below the root.
                t = r.path == "." ? &root : findPath(root.children, r.path);
                if (!t) w.fail(field, "refers to no object \"" + r.path + "\" inside " + root.name);
            }
            if (!what.empty() && !defHas(*t, what)) w.fail(field, "object \"" + t->name + "\" has no " + what);
            // The pointer leads into the vector that holds the definition, so that vector must not
            // grow afterwards. Copying a template root copies its targets too, and they lead into
            // the template until checkRefs has run on the copy.
            r.target = t;
        };
        // Visits the tree without recursion. Nothing is added to a children list during the walk,
        // so the stacked pointers stay valid.
        std::vector<ObjectDef*> stack{&root};
        while (!stack.empty()) {
            ObjectDef* d = stack.back();
            stack.pop_back();
            for (auto& bd : d->behaviours) {
                Fields f;
                // Both calls rely on earlier checks: the class was made once by instance while
                // parsing, and the field names were found in its table then, so make and find give
                // a result here.
                auto keep = L.registry_.make(bd.className);
                keep->describe(f);
                for (auto& fs : bd.fields) {
                    const Fields::Field* field = f.find(fs.name);
                    if (auto* r = std::get_if<RefValue>(&fs.value))
                        resolve(*r, field->kind == Fields::Kind::Component ? field->what : "", *d, bd.className + "." + fs.name);
                }
                // Open references are an error in a scene, where the properties of a placed object
                // have been applied. A template may leave them open, for setField to fill at
                // placement.
                if (scene) requireRefs(*d, bd, f);
            }
            if (d->hud && d->hud->button && !d->hud->button->method.empty()) {
                resolve(d->clickTarget, "", *d, "hud.button.target");
                // A button without a target calls a method of the tree's root. The pointer is null
                // when a template's target is an absolute path, which cannot be followed without a
                // scene; the method is then tested once the template is placed.
                const ObjectDef* t = d->clickTarget.empty() ? &root : d->clickTarget.target;
                if (t && !defHasMethod(L.registry_, *t, d->hud->button->method))
                    Where{d->origin, d->name, d->id}.fail("hud.button.method",
                                                         "no behaviour of \"" + t->name + "\" has a method \"" + d->hud->button->method + "\"");
            }
            if (d->animator)
                for (auto& [cn, clip] : d->animator->clips) {
                    // The method must belong to a behaviour of the animated object itself:
                    // defHasMethod looks at neither parents nor children.
                    for (auto& e : clip.events)
                        if (!defHasMethod(L.registry_, *d, e.method))
                            Where{d->origin, d->name, d->id}.fail("animator", "clip \"" + cn + "\" calls \"" + e.method +
                                                                                  "\", which no behaviour of the object has");
                    // Found here because the animator passes over a missing child without a
                    // message while it plays.
                    for (auto& t : clip.tracks)
                        if (!findPath(d->children, t.child))
                            Where{d->origin, d->name, d->id}.fail("animator", "clip \"" + cn + "\" shows child \"" + t.child +
                                                                                  "\", which the object does not have");
                }
            for (auto& c : d->children) stack.push_back(&c);
        }
    }

    // Every collider of a tree at the scale it will have once built, so that
    // the physics engine never meets a shape it cannot take.
    static void checkShapes(const ObjectDef& d, Vec3 parentScale) {
        // Scales multiply down the tree: a child at 0.5 under a parent at 4 has its colliders at
        // 2. A shape that is acceptable in its own file can thus be refused under a scaled parent.
        // Messages count the colliders from 1.
        Vec3 scale{parentScale.x * d.scale.x, parentScale.y * d.scale.y, parentScale.z * d.scale.z};
        for (std::size_t i = 0; i < d.colliders.size(); ++i)
            if (std::string why = Physics::shapeProblem(d.colliders[i], scale); !why.empty())
                Where{d.origin, d.name, d.id}.fail("colliders", "collider " + std::to_string(i + 1) + " " + why);
        for (auto& c : d.children) checkShapes(c, scale);
    }

    // ---- Tiled ----

    // A Tiled list (layers, objects, properties, tiles): missing is empty.
    static const json& items(const json& o, const char* key, const Where& w) {
        // Static, so that the returned reference outlives the call. In the other case the
        // reference leads into o, which the caller must keep while it loops.
        static const json none = json::array();
        if (!o.is_object()) w.fail("", "expected an object");
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return none;
        if (!it->is_array()) w.fail(key, "expected a list");
        return *it;
    }

    static int whole(const json& o, const char* key, const Where& w, int def, int lo, int hi) {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return def;
        if (!it->is_number_integer()) w.fail(key, "expected a whole number");
        // Read in 64 bits, so a value beyond int, such as 4294967295, meets the limits before the
        // cast could change it. The default is returned without this test.
        int64_t v = it->get<int64_t>();
        if (v < lo || v > hi) w.fail(key, "expected " + std::to_string(lo) + " to " + std::to_string(hi));
        return static_cast<int>(v);
    }

    // An asset path relative to the asset folder, worked out on the names
    // alone: nothing on disk is looked at until the picture is drawn.
    std::string assetPath(const fs::path& base, const std::string& name, const Where& w, const std::string& field) const {
        if (name.size() > kMaxPathLength) w.fail(field, "a file name longer than " + std::to_string(kMaxPathLength) + " characters");
        // Normalising folds the parent steps: ../img/a.png seen from assets/scenes becomes
        // assets/img/a.png, and relative to assets that is img/a.png. generic_string gives forward
        // slashes on every platform.
        fs::path full = (base / name).lexically_normal();
        return full.lexically_relative(fs::path(L.assetDir_).lexically_normal()).generic_string();
    }

    // Gathers the tiles of all tilesets under their global ids, firstgid plus the tile's own id:
    // firstgid 10 and id 3 give 13. If two tilesets claim one id, the later one replaces the
    // earlier.
    std::map<int, TileLayer::Tile> tilesetTiles(const json& map, const std::string& mapPath, const std::string& shown) {
        std::map<int, TileLayer::Tile> out;
        fs::path dir = fs::path(mapPath).parent_path();
        Where mw{shown, "", 0};
        for (auto& ts : items(map, "tilesets", mw)) {
            Where tw{shown, "tileset", 0};
            int first = whole(ts, "firstgid", tw, 1, 1, kMaxTileId);
            // An embedded tileset describes itself. With a source the description comes from that
            // file and its pictures are relative to that file's folder, while firstgid stays in
            // the map, because it depends on the map's other tilesets.
            json def = ts;
            fs::path base = dir;
            std::string tsShown = shown;
            if (ts.contains("source")) {
                std::string source = get<std::string>(ts, "source", tw, "");
                if (source.size() > kMaxPathLength) tw.fail("source", "a file name longer than " + std::to_string(kMaxPathLength) + " characters");
                fs::path src = dir / source;
                tsShown = src.lexically_normal().string();
                if (src.extension() != ".tsj" && src.extension() != ".json")
                    tw.fail("source", "\"" + source + "\": save tilesets as JSON (.tsj)");
                def = readJson(src.string(), tsShown);
                base = src.parent_path();
            }
            Where dw{tsShown, "", 0};
            if (!def.is_object()) dw.fail("", "expected a tileset object");
            // A picture on the tileset itself means one sheet cut into tiles; here each tile must
            // bring a picture of its own.
            if (def.contains("image")) dw.fail("image", "only image-collection tilesets are supported");
            for (auto& t : items(def, "tiles", dw)) {
                Where w = where(tsShown, t);
                w.object = "tile";
                // The limit shrinks by firstgid to keep the sum within kMaxTileId: with firstgid
                // 100 the highest id is 65436.
                int id = whole(t, "id", w, 0, 0, kMaxTileId - first);
                w.id = id;
                TileLayer::Tile tile;
                tile.image = assetPath(base, get<std::string>(t, "image", w, ""), w, "image");
                // At least 1, because the sign of the width carries the solid mark below and a
                // width of 0 could not show it.
                tile.width = whole(t, "imagewidth", w, 64, 1, 4096);
                tile.height = whole(t, "imageheight", w, 64, 1, 4096);
                bool solid = false;
                for (auto& p : items(t, "properties", w))
                    if (get<std::string>(p, "name", w, "") == "solid") solid = get<bool>(p, "value", w, false);
                if (solid) tile.width = -tile.width;  // marks solid until the layer takes it
                out[first + id] = tile;
            }
        }
        return out;
    }

    // Gives one 32-bit value per cell with the flip bits still in it, from a list of numbers or
    // from base64 text with four bytes per cell. The caller compares the count with the layer's
    // size.
    static std::vector<uint32_t> decodeData(const json& layer, const Where& w) {
        std::vector<uint32_t> gids;
        auto it = layer.find("data");
        if (it == layer.end()) w.fail("data", "a tile layer needs its data");
        const json& data = *it;
        if (data.is_array()) {
            for (auto& g : data) {
                // Refuses negative and real numbers. screenNumbers has already held unsigned
                // values to 32 bits, so the conversion below loses nothing.
                if (!g.is_number_unsigned()) w.fail("data", "expected tile ids (whole numbers from 0)");
                gids.push_back(g.get<uint32_t>());
            }
            return gids;
        }
        if (get<std::string>(layer, "encoding", w, "") != "base64" || !get<std::string>(layer, "compression", w, "").empty() ||
            !data.is_string())
            w.fail("data", "tile data must be CSV or uncompressed base64");
        std::string s = data.get<std::string>();
        static const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::vector<uint8_t> bytes;
        // bits is the number of unread bits in val minus 8, so a byte is ready from 0 upwards.
        // Four characters bring it to -2, 4, 2 and 0 at the test, which yields three bytes.
        int val = 0, bits = -8;
        for (char c : s) {
            auto p = chars.find(c);
            // Characters outside the alphabet are skipped, which takes care of line breaks and of
            // the = padding at the end.
            if (p == std::string::npos) continue;
            // The mask holds val below 2^24, so the next shift by 6 stays below 2^30 and fits an
            // int however long the data is.
            val = ((val << 6) + static_cast<int>(p)) & 0xFFFFFF;
            bits += 6;
            if (bits >= 0) {
                bytes.push_back(static_cast<uint8_t>((val >> bits) & 0xFF));
                bits -= 8;
            }
        }
        // Lowest byte first: 05 00 00 80 is tile 5 with the top bit set. The last byte is cast
        // before its shift because bit 31 does not fit an int. One to three bytes left over at the
        // end are dropped.
        for (size_t i = 0; i + 3 < bytes.size(); i += 4)
            gids.push_back(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | static_cast<uint32_t>(bytes[i + 3]) << 24);
        return gids;
    }

    static json prop(const json& o, const std::string& name) {
        // Gives null when the list or the name is missing, so callers test the type of the result
        // and otherwise take their default. Entries that are no objects or lack a value are passed
        // over without an error.
        auto list = o.is_object() ? o.find("properties") : o.end();
        if (list == o.end() || !list->is_array()) return json();
        for (auto& p : *list) {
            if (!p.is_object()) continue;
            auto n = p.find("name"), v = p.find("value");
            if (n != p.end() && *n == name && v != p.end()) return *v;
        }
        return json();
    }

    // Merges solid tiles into few rectangles: runs along rows, then equal runs down.
    static std::vector<Collider> mergeSolid(const TileLayer& t, const std::vector<bool>& solid) {
        // Cells are numbered row by row, so solid must hold width times height entries, which
        // tiledLayers makes sure of before the call. Two full rows of three tiles give one box of
        // 3 x 2; an L of three tiles gives two boxes.
        std::vector<Collider> out;
        std::vector<bool> used(solid.size(), false);
        for (int r = 0; r < t.height; ++r)
            for (int c = 0; c < t.width; ++c) {
                if (!solid[r * t.width + c] || used[r * t.width + c]) continue;
                int w = 1;
                while (c + w < t.width && solid[r * t.width + c + w] && !used[r * t.width + c + w]) ++w;
                int h = 1;
                // Grows down as long as the whole width of the run is solid and not yet taken; one
                // gap in a row ends the box above it.
                for (;; ++h) {
                    if (r + h >= t.height) break;
                    bool row = true;
                    for (int k = 0; k < w && row; ++k) row = solid[(r + h) * t.width + c + k] && !used[(r + h) * t.width + c + k];
                    if (!row) break;
                }
                // Marks the box's cells, so that a later cell neither starts nor joins a second
                // collider over the same tiles.
                for (int y = 0; y < h; ++y)
                    for (int k = 0; k < w; ++k) used[(r + y) * t.width + c + k] = true;
                Collider col;
                col.shape = Collider::Shape::Box;
                col.size = {w * t.tileSize, h * t.tileSize};
                // Rows count downwards while y grows upwards, so the centre is measured from the
                // layer's bottom edge. With height 10, tile size 1, r = 7 and h = 2 it lies at 10
                // - 7 - 1 = 2; with c = 4 and w = 3 its x is 5.5.
                col.offset = {(c + w / 2.0f) * t.tileSize, (t.height - r - h / 2.0f) * t.tileSize};
                // Differs from the 0.4 that parseCollider gives a collider that names no friction.
                col.friction = 0.0f;
                out.push_back(col);
            }
        return out;
    }

    void tiledLayers(const json& layers, SceneDef& scene, const std::string& shown, const std::map<int, TileLayer::Tile>& tiles,
                     float ppu, float mapH, bool visible) {
        for (auto& layer : layers) {
            Where lw = where(shown, layer);
            if (!layer.is_object()) lw.fail("layers", "expected a layer object");
            std::string type = get<std::string>(layer, "type", lw, "");
            // A hidden group hides what it holds, because the value is handed down. Hidden layers
            // are still built, with their objects inactive, so references to those objects
            // resolve.
            bool vis = visible && get<bool>(layer, "visible", lw, true);
            if (type == "group") {
                tiledLayers(items(layer, "layers", lw), scene, shown, tiles, ppu, mapH, vis);
            } else if (type == "tilelayer") {
                ObjectDef d;
                d.origin = shown;
                d.name = get<std::string>(layer, "name", lw, "tiles");
                d.active = vis;
                TileLayer t;
                t.width = whole(layer, "width", lw, 0, 0, kMaxMapSide);
                t.height = whole(layer, "height", lw, 0, 0, kMaxMapSide);
                if (int64_t{t.width} * t.height > kMaxMapTiles)
                    lw.fail("width", "more than " + std::to_string(kMaxMapTiles) + " tiles in one layer");
                t.gids = decodeData(layer, lw);
                // The loops below use one cell number for gids and solid and derive it from width
                // and height, so a list of another length must not get past this point.
                if (t.gids.size() != static_cast<size_t>(t.width) * static_cast<size_t>(t.height))
                    lw.fail("data", "holds the wrong number of tiles");
                t.opacity = get<float>(layer, "opacity", lw, 1.0f);
                if (auto s = prop(layer, "sortingLayer"); s.is_string()) t.sortingLayer = s.get<std::string>();
                if (auto o = prop(layer, "order"); o.is_number_integer()) t.order = o.get<int>();
                // Set on the layer, solid holds for every cell that has a tile, whatever the tile
                // itself says; empty cells stay open.
                bool allSolid = prop(layer, "solid").is_boolean() && prop(layer, "solid").get<bool>();
                std::vector<bool> solid(t.gids.size(), false);
                uint32_t maxId = 0;
                for (auto& [id, tile] : tiles) maxId = std::max<uint32_t>(maxId, id);
                // Indexed by global id, hence one entry more than the highest. Ids that no tileset
                // has stay as default tiles, and with no tilesets there is the single entry 0.
                t.tiles.resize(maxId + 1);
                for (auto& [id, tile] : tiles) {
                    t.tiles[id] = tile;
                    // Takes the solid mark off this copy; the loop below still reads it from the
                    // map of tiles.
                    t.tiles[id].width = std::abs(tile.width);
                }
                for (size_t i = 0; i < t.gids.size(); ++i) {
                    // The top three bits are Tiled's flip flags, so 0x80000005 is tile 5 mirrored.
                    // The mask serves the lookup, and gids keeps the flags. What is left as 0 is
                    // an empty cell.
                    uint32_t id = t.gids[i] & 0x1FFFFFFFu;
                    if (!id) continue;
                    auto it = tiles.find(static_cast<int>(id));
                    if (it == tiles.end()) lw.fail("data", "uses tile " + std::to_string(id) + ", which no tileset has");
                    solid[i] = allSolid || it->second.width < 0;
                }
                // The origin is the layer's bottom left corner, with both heights in tiles. A
                // layer 8 high in a map 10 high sits at y 2, which brings the top edges level.
                d.position = {0, mapH - t.height, 0};
                auto cols = mergeSolid(t, solid);
                if (cols.size() > kMaxMergedColliders)
                    lw.fail("data", "its solid tiles need more than " + std::to_string(kMaxMergedColliders) + " colliders");
                // Without solid tiles the layer stays a mere picture with no body. Otherwise one
                // static body carries the merged boxes, and the tag is Ground even when
                // physicsLayer names another layer.
                if (!cols.empty()) {
                    std::string pl = prop(layer, "physicsLayer").is_string() ? prop(layer, "physicsLayer").get<std::string>() : "Ground";
                    d.layer = layerOf(pl, lw, "physicsLayer");
                    d.body = Body{};
                    d.body->type = Body::Type::Static;
                    d.colliders = std::move(cols);
                    d.tag = "Ground";
                }
                d.tiles = std::move(t);
                scene.objects.push_back(std::move(d));
            } else if (type == "imagelayer") {
                ObjectDef d;
                d.origin = shown;
                d.name = get<std::string>(layer, "name", lw, "image");
                d.active = vis;
                Sprite s;
                s.image = assetPath(fs::path(scene.file).parent_path(), get<std::string>(layer, "image", lw, ""), lw, "image");
                auto wv = prop(layer, "width"), hv = prop(layer, "height");
                // The size has to come from the map, because loading does not open the picture to
                // measure it.
                if (!wv.is_number() || !hv.is_number()) lw.fail("width", "an image layer needs float properties width and height (world units)");
                s.size = {wv.get<float>(), hv.get<float>()};
                // Puts the pivot at the top left corner, the point that Tiled's layer offsets
                // give. They are pixels counted downwards: offsety 128 at 64 pixels a unit in a
                // map 10 high gives y = 8.
                s.pivot = {0, 1};
                s.parallax = get<float>(layer, "parallaxx", lw, 1.0f);
                // Tiled 1.8 keeps the custom property on save and drops its own field.
                if (auto r = prop(layer, "repeatx"); r.is_boolean()) s.tiled = r.get<bool>();
                else s.tiled = get<bool>(layer, "repeatx", lw, false);
                s.color.a = get<float>(layer, "opacity", lw, 1.0f);
                s.sortingLayer = prop(layer, "sortingLayer").is_string() ? prop(layer, "sortingLayer").get<std::string>() : "Background";
                s.order = prop(layer, "order").is_number_integer() ? prop(layer, "order").get<int>() : 0;
                d.position = {get<float>(layer, "offsetx", lw, 0.0f) / ppu, mapH - get<float>(layer, "offsety", lw, 0.0f) / ppu, 0};
                d.sprite = s;
                scene.objects.push_back(std::move(d));
            } else if (type == "objectgroup") {
                for (auto& o : items(layer, "objects", lw)) scene.objects.push_back(tiledObject(o, shown, scene.file, ppu, mapH, vis));
            }
        }
    }

    // `file` is the scene's path: an object's "image" is relative to it, as Tiled writes it.
    ObjectDef tiledObject(const json& o, const std::string& shown, const std::string& file, float ppu, float mapH, bool visible) {
        Where w = where(shown, o);
        if (!o.is_object()) w.fail("objects", "expected an object");
        if (o.contains("template")) w.fail("template", "Tiled object templates are not supported; name a game template by class");
        std::string cls = get<std::string>(o, "type", w, "");
        // Tiled versions differ in the key that holds an object's class, so type is tried first.
        // With neither, the object starts bare, as a marker does.
        if (cls.empty()) cls = get<std::string>(o, "class", w, "");
        ObjectDef d;
        if (!cls.empty()) {
            TemplateRef t;
            try {
                t = L.loadTemplate(cls);
            } catch (const LoadError& e) {
                w.fail("type", std::string("template \"") + cls + "\" does not load: " + e.what());
            }
            // A copy, so that the changes below stay with this one object and the cached template
            // remains as it was loaded.
            d = t->root;
        }
        // From here on errors about this object point at the map and its id; the children keep the
        // template's file as their origin.
        d.origin = shown;
        d.id = w.id;
        if (std::string n = get<std::string>(o, "name", w, ""); !n.empty()) d.name = n;
        // Layer, object and template must agree for the object to start active. A property named
        // active, read further down, replaces the result outright.
        d.active = visible && get<bool>(o, "visible", w, true) && d.active;
        float x = get<float>(o, "x", w, 0.0f), y = get<float>(o, "y", w, 0.0f), wpx = get<float>(o, "width", w, 0.0f),
              hpx = get<float>(o, "height", w, 0.0f);
        if (d.hud) {
            // HUD elements stay in screen pixels and keep the direction of y that Tiled has. A
            // point object has no width or height and so leaves the template's size alone.
            d.hud->rect.x = x;
            d.hud->rect.y = y;
            if (wpx > 0 && hpx > 0) d.hud->rect.w = wpx, d.hud->rect.h = hpx;
        } else {
            // Tiled gives the top left corner of a rectangle but the bottom left of an object with
            // a tile picture, hence the two signs. A rectangle at 64, 128 of 64 x 64 pixels has
            // its centre at 96, 160; at 64 pixels a unit in a map 10 high that is 1.5, 7.5 in the
            // world.
            float cx = x + wpx / 2, cy = o.contains("gid") ? y - hpx / 2 : y + hpx / 2;
            d.position = {cx / ppu, mapH - cy / ppu, d.position.z};
            // The sign flips because y points the other way in the world. The template's own
            // rotation about z is replaced even when Tiled gives none.
            d.rotation.z = -get<float>(o, "rotation", w, 0.0f);
            // The size is divided by the scale because the scale is applied to the collider again
            // once the object is built: 128 pixels at 64 a unit and scale 2 are stored as 1 and
            // come out as 2.
            for (auto& c : d.colliders)
                if (c.fitToObject && wpx > 0 && hpx > 0) c.size = {wpx / ppu / std::abs(d.scale.x), hpx / ppu / std::abs(d.scale.y)};
        }
        // The names tested below change the object itself; another name is taken as a behaviour's
        // field. A field that shares one of these names can still be reached in the form
        // Class.field.
        for (auto& p : items(o, "properties", w)) {
            if (!p.is_object()) w.fail("properties", "expected {name, type, value} objects");
            std::string name = get<std::string>(p, "name", w, ""), type = get<std::string>(p, "type", w, "string");
            auto found = p.find("value");
            if (found == p.end()) w.fail(name, "has no value");
            const json& v = *found;
            // Throws when the test fails, so the get that follows each call meets the type it asks
            // for.
            auto want = [&](bool ok, const char* what) {
                if (!ok) w.fail(name, std::string("expected ") + what);
            };
            if (name == "tag") { want(v.is_string(), "a string"); d.tag = v.get<std::string>(); }
            else if (name == "layer") { want(v.is_string(), "a layer name"); d.layer = layerOf(v.get<std::string>(), w, name); }
            else if (name == "z") { want(v.is_number(), "a float"); d.position.z = v.get<float>(); }
            else if (name == "scaleX") { want(v.is_number() && std::abs(v.get<double>()) <= kMaxScale, "a float from -1000 to 1000"); d.scale.x = v.get<float>(); }
            else if (name == "scaleY") { want(v.is_number() && std::abs(v.get<double>()) <= kMaxScale, "a float from -1000 to 1000"); d.scale.y = v.get<float>(); }
            else if (name == "active") { want(v.is_boolean(), "a bool"); d.active = v.get<bool>(); }
            else if (name == "order") {
                want(v.is_number_integer(), "an int");
                if (d.sprite) d.sprite->order = v.get<int>();
                if (d.hud) d.hud->order = v.get<int>();
            } else if (name == "image") {
                want(v.is_string(), "a file");
                std::string rel = assetPath(fs::path(file).parent_path(), v.get<std::string>(), w, name);
                if (d.sprite) d.sprite->image = rel;
                else if (d.hud && d.hud->image) d.hud->image->image = rel;
                else w.fail(name, "the object has no picture");
            } else if (name == "text") {
                want(v.is_string(), "a string");
                if (d.text) d.text->text = v.get<std::string>();
                else if (d.hud && d.hud->text) d.hud->text->text = v.get<std::string>();
                else w.fail(name, "the object has no text");
            } else if (name == "onClick") {
                want(type == "object" && v.is_number_integer(), "an object");
                if (!d.hud || !d.hud->button) w.fail(name, "the object is no HUD button");
                // Sets the id and empties the path, so a target path from the template no longer
                // counts. checkRefs looks the id up after the whole map is read.
                d.clickTarget = RefValue{v.get<int>(), ""};
            } else if (name == "onClickMethod") {
                want(v.is_string(), "a method name");
                if (!d.hud || !d.hud->button) w.fail(name, "the object is no HUD button");
                d.hud->button->method = v.get<std::string>();
            } else if (name == "enabled") {
                want(v.is_boolean(), "a bool");
                if (!d.hud || !d.hud->button) w.fail(name, "the object is no HUD button");
                d.hud->button->enabled = v.get<bool>();
            } else if (name == "isOn") {
                want(v.is_boolean(), "a bool");
                if (!d.hud || !d.hud->toggle) w.fail(name, "the object is no HUD toggle");
                d.hud->toggle->isOn = v.get<bool>();
            } else {
                setField(d, name, v, type, w);
            }
        }
        return d;
    }

    void setField(ObjectDef& d, const std::string& name, const json& v, const std::string& type, const Where& w) {
        std::string cls, field = name;
        // Troll.boom sets the field in Troll alone; boom without a class goes to the first
        // behaviour that has a field of that name.
        if (auto dot = name.find('.'); dot != std::string::npos) cls = name.substr(0, dot), field = name.substr(dot + 1);
        for (auto& bd : d.behaviours) {
            if (!cls.empty() && bd.className != cls) continue;
            Fields f;
            auto keep = instance(bd.className, f, w);
            const Fields::Field* fd = f.find(field);
            if (!fd) continue;
            FieldValue val = fieldValue(*fd, v, type, w, name);
            // Overwrites the template's setting in place, so the field keeps one setting and
            // requireRefs judges the placed value.
            for (auto& fs : bd.fields)
                if (fs.name == field) { fs.value = val; return; }
            bd.fields.push_back({field, val});
            return;
        }
        w.fail(name, d.behaviours.empty() ? "the object has no behaviour with fields" : "no behaviour of the object has this field");
    }
};

Loader::Loader(std::string assetDir, const Registry& registry, Physics& physics)
    : assetDir_(std::move(assetDir)), registry_(registry), physics_(physics) {}
Loader::~Loader() = default;

// Makes an instance of each behaviour to read its method table, and looks at this object alone. A
// class the registry does not know is passed over here, since parsing reports it.
bool Loader::defHasMethod(const Registry& reg, const ObjectDef& d, const std::string& method) {
    for (auto& bd : d.behaviours) {
        auto b = reg.make(bd.className);
        if (!b) continue;
        Fields f;
        b->describe(f);
        for (auto& m : f.methods())
            if (m.name == method) return true;
    }
    return false;
}

std::vector<std::string> Loader::loadProject() {
    std::string path = assetDir_ + "/project.json";
    // Without a project file there is the one sorting layer Default, and the physics layers and
    // collisions stay as they are.
    if (!fs::exists(path)) return {"Default"};
    json j = readJson(path, "project.json");
    Where w{"project.json", "", 0};
    auto layers = j.value("layers", json::array());
    // Names come before the pairs below, because layerIndex looks them up. Entries past 32 are
    // left out, as a layer mask has 32 bits.
    for (size_t i = 0; i < layers.size() && i < 32; ++i) physics_.setLayerName(static_cast<int>(i), layers[i].get<std::string>());
    for (auto& pair : j.value("ignore", json::array())) {
        int a = physics_.layerIndex(pair.at(0).get<std::string>()), b = physics_.layerIndex(pair.at(1).get<std::string>());
        if (a < 0 || b < 0) w.fail("ignore", "names an unknown layer");
        // A listed pair stops colliding; pairs not listed are left untouched.
        physics_.setLayersCollide(a, b, false);
    }
    std::vector<std::string> sorting = j.value("sortingLayers", std::vector<std::string>{"Default"});
    return sorting;
}

std::shared_ptr<const AnimatorDef> Loader::loadAnimator(const std::string& name) {
    // A name that has loaded once gives the same shared definition again without reading the file.
    // Unlike a template's name, an animator's name is used with its extension, as nothing is added
    // to it.
    if (auto it = animators_.find(name); it != animators_.end()) return it->second;
    std::string shown = "animations/" + name;
    checkName(name, shown);
    try {
        return parseAnimator(name, shown);
    } catch (const json::exception& e) {
        throw LoadError(shown + ": " + e.what());
    }
}

std::shared_ptr<const AnimatorDef> Loader::parseAnimator(const std::string& name, const std::string& shown) {
    json j = readJson(assetDir_ + "/" + shown, shown);
    Where w{shown, "", 0};
    auto def = std::make_shared<AnimatorDef>();
    def->file = shown;
    // Kept in named variables because items() refers to the json it is called on, and a temporary
    // would be gone while the loop runs. Parameters and clips are read before the layers, whose
    // states and conditions are checked against them.
    const json params = j.value("parameters", json::object());
    const json clips = j.value("clips", json::object());
    for (auto& [pn, pj] : params.items()) {
        AnimatorDef::Param p;
        std::string t = pj.value("type", "int");
        p.type = t == "bool" ? AnimatorDef::ParamType::Bool : t == "trigger" ? AnimatorDef::ParamType::Trigger : AnimatorDef::ParamType::Int;
        if (t != "int" && t != "bool" && t != "trigger") w.fail("parameters." + pn, "type must be int, bool or trigger");
        auto init = pj.value("initial", json(0));
        // A bool becomes 0 or 1, since Animator keeps each parameter as an int whatever its type.
        p.initial = init.is_boolean() ? init.get<bool>() : init.get<int>();
        def->params[pn] = p;
    }
    for (auto& [cn, cj] : clips.items()) {
        AnimatorDef::Clip c;
        c.frames = cj.value("frames", std::vector<std::string>{});
        c.fps = cj.value("fps", 10.0f);
        c.loop = cj.value("loop", true);
        c.playsAudio = cj.value("playAudio", false);
        for (auto& e : cj.value("events", json::array())) c.events.push_back({e.at("time").get<float>(), e.at("call").get<std::string>()});
        for (auto& t : cj.value("tracks", json::array()))
            c.tracks.push_back({t.at("child").get<std::string>(), t.at("from").get<float>(), t.at("to").get<float>()});
        if (cj.contains("tint")) c.tint = color(cj["tint"], w, "clips." + cn + ".tint");
        // The presence of the key makes a clip move its object, so [0, 0] is not the same as none:
        // it brings the object back to its home position. With no glide the object jumps there.
        if (cj.contains("offset")) {
            c.moves = true;
            c.offset = vec2(cj["offset"], w, "clips." + cn + ".offset");
            c.glide = cj.value("glide", 0.0f);
        }
        def->clips[cn] = c;
    }
    for (auto& lj : j.value("layers", json::array())) {
        AnimatorDef::Layer l;
        l.name = lj.value("name", "");
        l.weight = lj.value("weight", 1.0f);
        l.initial = lj.value("initial", "");
        if (!def->clips.count(l.initial)) w.fail("layers." + l.name + ".initial", "names no clip");
        for (auto& tj : lj.value("transitions", json::array())) {
            AnimatorDef::Transition t;
            t.from = tj.value("from", "any");
            t.to = tj.value("to", "");
            t.atEnd = tj.value("atEnd", false);
            // Checked at load because Animator::enter looks the clip up with at, which would throw
            // for an unknown name in the middle of play.
            if (!def->clips.count(t.to)) w.fail("layers." + l.name + ".transitions", "goes to \"" + t.to + "\", which is no clip");
            if (t.from != "any" && !def->clips.count(t.from)) w.fail("layers." + l.name + ".transitions", "comes from \"" + t.from + "\", which is no clip");
            // The conditions must hold together, and an empty list holds at once; with atEnd that
            // makes a clip simply follow another.
            for (auto& cj : tj.value("when", json::array())) {
                AnimatorDef::Condition c;
                c.param = cj.at(0).get<std::string>();
                if (!def->params.count(c.param)) w.fail("layers." + l.name + ".transitions", "tests \"" + c.param + "\", which is no parameter");
                // A name alone tests for non-zero, which suits bools and triggers. A comparison
                // has three parts, as in ["speed", ">", 2].
                if (cj.size() == 1) {
                    c.op = AnimatorDef::Condition::Op::Set;
                } else {
                    std::string op = cj.at(1).get<std::string>();
                    // The last branch takes < and also unknown texts, which the next statement
                    // refuses before the condition is stored.
                    c.op = op == "==" ? AnimatorDef::Condition::Op::Eq : op == "!=" ? AnimatorDef::Condition::Op::Ne
                         : op == ">" ? AnimatorDef::Condition::Op::Gt : AnimatorDef::Condition::Op::Lt;
                    if (op != "==" && op != "!=" && op != ">" && op != "<") w.fail("transitions", "unknown operator \"" + op + "\"");
                    auto v = cj.at(2);
                    c.value = v.is_boolean() ? v.get<bool>() : v.get<int>();
                }
                t.when.push_back(c);
            }
            l.transitions.push_back(t);
        }
        def->layers.push_back(l);
    }
    // Layer 0 is the one that Animator takes the picture and the movement from.
    if (def->layers.empty()) w.fail("layers", "an animator needs at least one layer");
    // Stored as the last step, so a file that fails is not cached and is read again at the next
    // request.
    animators_[name] = def;
    return def;
}

TemplateRef Loader::loadTemplate(const std::string& name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    std::string shown = "templates/" + name + ".json";
    checkName(name, shown);
    // A name still in loading_ belongs to a parse that has not ended, so meeting it again means
    // that the template reaches itself through its fields or leaves. Without this test the
    // recursion would have no end.
    if (loading_.count(name)) throw LoadError(shown + ": refers to itself");
    loading_.insert(name);
    // Takes the name out on every way out, exceptions included. Otherwise a second try at a faulty
    // template would report a self reference in place of the real fault.
    struct Done {
        std::set<std::string>& s;
        std::string n;
        ~Done() { s.erase(n); }
    } done{loading_, name};
    json j = readJson(assetDir_ + "/" + shown, shown);
    Impl impl{*this};
    auto t = std::make_shared<Template>();
    t->name = name;
    try {
        t->root = impl.parseObject(j, shown);
    } catch (const json::exception& e) {
        throw LoadError(shown + ": " + e.what());
    }
    // Set before checkRefs, whose messages name the root.
    if (t->root.name.empty()) t->root.name = name;
    // With no scene given, relative references are resolved and absolute ones wait until the
    // template is placed. An object id is refused, as ids belong to a map.
    impl.checkRefs(t->root, nullptr, nullptr);
    // Tested at the template's own scale; parseTiled repeats the test with the scale that a placed
    // copy has.
    Impl::checkShapes(t->root, {1, 1, 1});
    templates_[name] = t;
    return t;
}

SceneDef Loader::parseScene(const std::string& name) {
    return parseSceneFile(assetDir_ + "/scenes/" + name + ".tmj", name);
}

// Takes the path as given, so a map need not lie in the scenes folder. JSON errors that no field
// check has caught become a LoadError with the file's name.
SceneDef Loader::parseSceneFile(const std::string& path, const std::string& name) {
    try {
        return parseTiled(path, name);
    } catch (const json::exception& e) {
        throw LoadError(fs::path(path).filename().string() + ": " + e.what());
    }
}

SceneDef Loader::parseTiled(const std::string& path, const std::string& name) {
    std::string shown = fs::path(path).filename().string();
    if (fs::path(path).parent_path().filename() == "scenes") shown = "scenes/" + shown;
    json map = readJson(path, shown);
    Impl impl{*this};
    SceneDef scene;
    scene.name = name;
    scene.file = path;
    Where w{shown, "", 0};
    if (!map.is_object()) w.fail("", "expected a Tiled map object");
    if (get<std::string>(map, "orientation", w, "") != "orthogonal") w.fail("orientation", "only orthogonal maps are supported");
    // The tile width is used as pixels per world unit, which makes a tile one unit wide. The map's
    // height in tiles then serves as its height in units when y is turned over.
    const float ppu = static_cast<float>(Impl::whole(map, "tilewidth", w, 64, 1, 4096));
    const float mapH = static_cast<float>(Impl::whole(map, "height", w, 0, 0, kMaxMapSide));
    // A y component, so pulling down takes a negative number. Without the property SceneDef's own
    // gravity stays.
    if (auto g = Impl::prop(map, "gravity"); g.is_number()) scene.gravity = {0, g.get<float>()};
    auto tiles = impl.tilesetTiles(map, path, shown);
    impl.tiledLayers(Impl::items(map, "layers", w), scene, shown, tiles, ppu, mapH, true);
    // Filled after the last object is added, because the pointers lead into scene.objects and a
    // growing vector would leave them dangling. Objects without an id stay out, and of two with
    // the same id the later one is found.
    std::map<int, const ObjectDef*> ids;
    for (auto& d : scene.objects)
        if (d.id) ids[d.id] = &d;
    // A pass of its own, since a reference may point to an object further down in the map.
    for (auto& d : scene.objects) {
        impl.checkRefs(d, &scene.objects, &ids);
        Impl::checkShapes(d, {1, 1, 1});
    }
    // The resolved targets point into this scene's own vector, so a copy of the scene would still
    // refer to the objects of the first.
    return scene;
}

}  // namespace engine
