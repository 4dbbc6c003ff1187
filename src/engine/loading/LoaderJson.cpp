// Reading a JSON asset file within its limits, and the small field readers.
#include "engine/loading/LoaderParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {

using namespace loading;

namespace loading {

namespace {


// The deepest nesting of brackets outside strings, counted before parsing so
// that no deep value is ever built, copied or freed recursively.
int nestingDepth(const std::string& text) {
    // A closing bracket without an opener takes depth below zero; such text is left for the parser
    // to refuse. {"a":[1]} gives 2.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets inside a string are plain text, so quotes are tracked. A backslash shields the
        // next character; otherwise an escaped quote would end the string early and upset the
        // count.
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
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
    std::vector<Item> stack{{&root, "", ""}};
    while (!stack.empty()) {
        // Moved out before the pop, because the pushes below can reallocate the stack.
        Item it = std::move(stack.back());
        stack.pop_back();
        const json& j = *it.j;
        // The negated <= also catches NaN. The parser stores whole numbers without a minus sign as
        // unsigned, so the second test is their upper limit and the third is left with the
        // negative ones. 3000000000 passes as an integer, while 3000000000.0 is a real above 1e7
        // and is refused.
        bool bad = (j.is_number_float() && !(std::abs(j.get<double>()) <= kMaxReal)) ||
                   (j.is_number_unsigned() && j.get<uint64_t>() > UINT32_MAX) ||
                   (j.is_number_integer() && !j.is_number_unsigned() && j.get<int64_t>() < INT32_MIN);
        if (bad) {
            std::string where = it.owner.empty() ? "" : ": object \"" + it.owner + "\"";
            throw LoadError(shown + where + ": field \"" + it.at + "\": the number " + j.dump() + " is out of range");
        }
        if (j.is_object()) {
            // An object without a string name passes on the one it inherited, so a bad number
            // inside a nested "body" is still reported under the object that holds it.
            std::string owner = it.owner;
            if (auto n = j.find("name"); n != j.end() && n->is_string()) owner = n->get<std::string>();
            for (auto& [k, v] : j.items()) stack.push_back({&v, it.at + "/" + k, owner});
        } else if (j.is_array()) {
            for (std::size_t i = 0; i < j.size(); ++i) stack.push_back({&j[i], it.at + "/" + std::to_string(i), it.owner});
        }
    }
}

}  // namespace


json readJson(const std::string& path, const std::string& shown) {
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (ec || !fs::exists(status)) throw LoadError(shown + ": cannot open the file");
    if (!fs::is_regular_file(status)) throw LoadError(shown + ": is not a file");
    // Checked before any text is read into memory. On failure file_size returns the largest value
    // of its type, so a file whose size cannot be read is refused as well.
    if (fs::file_size(path, ec) > kMaxFileBytes || ec) throw LoadError(shown + ": larger than 8 MB");
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open leaves the stream failed but not at its end, with an empty text; caught here,
    // it is not reported as bad JSON.
    if (!in && !in.eof()) throw LoadError(shown + ": cannot read the file");
    if (nestingDepth(text) > kMaxDepth) throw LoadError(shown + ": nested more than " + std::to_string(kMaxDepth) + " deep");
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {  // parse errors and number overflows alike
        throw LoadError(shown + ": not valid JSON (" + e.what() + ")");
    }
    screenNumbers(j, shown);
    return j;
}


// A template or animator name: a plain file name in its folder.
void checkName(const std::string& name, const std::string& shown) {
    // Loader::loadTemplate joins the name straight into a path, so separators of both kinds and
    // the two dot names are refused.
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos)
        throw LoadError(shown + ": not a file name (1 to " + std::to_string(kMaxNameLength) + " characters, no folders)");
}


// Takes integers and reals alike and narrows them to float, so whole numbers above 16777216 may be
// rounded.
float num(const json& j, const Where& w, const std::string& field) {
    if (!j.is_number()) w.fail(field, "expected a number");
    return j.get<float>();
}


Vec3 vec3(const json& j, const Where& w, const std::string& field, Vec3 def) {
    // parseObject passes null for a missing key, so an absent field and an explicit null both give
    // the default.
    if (j.is_null()) return def;
    if (!j.is_array() || j.size() < 2 || j.size() > 3) w.fail(field, "expected [x, y] or [x, y, z]");
    // With two numbers z comes from the default: a scale of [2, 3] with default {1, 1, 1} becomes
    // {2, 3, 1}.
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
        // Turns two hex digits into 0 to 1: "80" is 128 / 255, about 0.5. stoi throws when it
        // finds no digits, and the catch below turns that into a message naming the field.
        auto hex = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
        try {
            if (s.size() == 7) return {hex(1), hex(3), hex(5), 1};
            // The nine-character form has alpha first: "#80FF0000" is red 1, green 0, blue 0 and
            // alpha about 0.5.
            return {hex(3), hex(5), hex(7), hex(1)};
        } catch (...) {
            w.fail(field, "expected a colour #RRGGBB or #AARRGGBB");
        }
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) w.fail(field, "expected [r, g, b] or [r, g, b, a]");
    // Array components are used as they stand, not divided by 255; a missing alpha becomes 1.
    return {num(j[0], w, field), num(j[1], w, field), num(j[2], w, field), j.size() > 3 ? num(j[3], w, field) : 1};
}


void onlyKeys(const json& o, std::initializer_list<const char*> keys, const Where& w, const std::string& what) {
    if (!o.is_object()) w.fail(what, "expected an object");
    for (auto& [k, v] : o.items()) {
        bool known = false;
        for (const char* key : keys) known = known || k == key;
        if (!known) w.fail(what.empty() ? k : what + "." + k, "unknown key");
    }
}


// The words are those a behaviour's field table gives as a Component field's `what`; checkRefs
// compares them here. A word not in this list gives false, so a reference that asks for it fails
// to load.
bool defHas(const ObjectDef& d, const std::string& what) {
    if (what == "HUD text") return d.hud && d.hud->text;
    if (what == "HUD image") return d.hud && d.hud->image;
    if (what == "HUD button") return d.hud && d.hud->button;
    if (what == "HUD toggle") return d.hud && d.hud->toggle;
    if (what == "HUD element") return d.hud.has_value();
    if (what == "animator") return d.animator != nullptr;
    // Colliders alone are enough: an object without a body of its own still counts.
    if (what == "physics body") return d.body.has_value() || !d.colliders.empty();
    if (what == "collider") return !d.colliders.empty();
    if (what == "sprite") return d.sprite.has_value();
    if (what == "text") return d.text.has_value();
    if (what == "camera") return d.camera.has_value();
    if (what == "audio source") return d.audio.has_value();
    return false;
}


const ObjectDef* findPath(const std::vector<ObjectDef>& roots, const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    // Empty parts are dropped, so "/Hud/Coins" and "Hud/Coins" walk the same way; the caller picks
    // the roots that fit the leading slash.
    for (std::string p; std::getline(ss, p, '/');)
        if (!p.empty()) parts.push_back(p);
    const std::vector<ObjectDef>* level = &roots;
    const ObjectDef* found = nullptr;
    for (auto& p : parts) {
        found = nullptr;
        // The first sibling of that name wins, and the search does not go back to try a later one
        // with the same name.
        for (auto& d : *level)
            if (d.name == p) { found = &d; break; }
        if (!found) return nullptr;
        level = &found->children;
    }
    // A path with no names in it, such as "/", finds nothing. Otherwise the pointer leads into the
    // caller's tree and lasts only as long as that tree stays in place.
    return found;
}

}  // namespace loading

}  // namespace engine
