// Tiled maps and tilesets: layers, tiles, objects placed from templates and
// the properties that set their fields.
#include "engine/loading/LoaderParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Registry.h"

namespace engine {

using namespace loading;

// ---- Tiled ----

const json& Loader::Impl::items(const json& o, const char* key, const Where& w) {
    static const json none = json::array();
    if (!o.is_object()) w.fail("", "expected an object");
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return none;
    if (!it->is_array()) w.fail(key, "expected a list");
    return *it;
}

// A missing or null key gives def as it is, without the range check. The value is compared as 64
// bits before it is narrowed to int, so a number too large for int is refused and not cut off;
// 64.0 is refused too, as JSON keeps it as a float.
int Loader::Impl::whole(const json& o, const char* key, const Where& w, int def, int lo, int hi) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return def;
    if (!it->is_number_integer()) w.fail(key, "expected a whole number");
    int64_t v = it->get<int64_t>();
    if (v < lo || v > hi) w.fail(key, "expected " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int>(v);
}

// Rewrites a file name relative to base as a path relative to the asset folder, purely on the text
// and without touching the disk. With assets as that folder, base assets/scenes and name
// ../images/a.png, the joined path shrinks to assets/images/a.png and the result is images/a.png.
std::string Loader::Impl::assetPath(const fs::path& base, const std::string& name, const Where& w, const std::string& field) const {
    if (name.size() > kMaxPathLength) w.fail(field, "a file name longer than " + std::to_string(kMaxPathLength) + " characters");
    fs::path full = (base / name).lexically_normal();
    return full.lexically_relative(fs::path(L.assetDir_).lexically_normal()).generic_string();
}

// Collects the tiles of the map's tilesets under their global ids, firstgid plus the id within the
// tileset: tile 3 of a set that starts at 10 is found under 13. Solid tiles come back with a
// negative width, which tiledLayers decodes.
std::map<int, TileLayer::Tile> Loader::Impl::tilesetTiles(const json& map, const std::string& mapPath, const std::string& shown) {
    std::map<int, TileLayer::Tile> out;
    fs::path dir = fs::path(mapPath).parent_path();
    Where mw{shown, "", 0};
    for (auto& ts : items(map, "tilesets", mw)) {
        Where tw{shown, "tileset", 0};
        int first = whole(ts, "firstgid", tw, 1, 1, kMaxTileId);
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
            try {
                def = readJson(src.string(), tsShown);
            } catch (const LoadError& e) {  // the map that names it comes first
                tw.fail("source", std::string("tileset \"") + source + "\" does not load: " + e.what());
            }
            base = src.parent_path();
        }
        Where dw{tsShown, "", 0};
        if (!def.is_object()) dw.fail("", "expected a tileset object");
        if (def.contains("image")) dw.fail("image", "only image-collection tilesets are supported");
        for (auto& t : items(def, "tiles", dw)) {
            Where w = where(tsShown, t);
            w.object = "tile";
            // The upper bound keeps first + id within kMaxTileId, which also limits the table that
            // tiledLayers sizes by the largest id.
            int id = whole(t, "id", w, 0, 0, kMaxTileId - first);
            w.id = id;
            TileLayer::Tile tile;
            tile.image = assetPath(base, get<std::string>(t, "image", w, ""), w, "image");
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

// Returns the ids row by row as Tiled stores them, with the flip flags still in the top bits.
// Whether their number fits the layer is checked by tiledLayers.
std::vector<uint32_t> Loader::Impl::decodeData(const json& layer, const Where& w) {
    std::vector<uint32_t> gids;
    auto it = layer.find("data");
    if (it == layer.end()) w.fail("data", "a tile layer needs its data");
    const json& data = *it;
    if (data.is_array()) {
        for (auto& g : data) {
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
    // Each character adds 6 bits, and a byte is ready once bits is no longer negative. From -8 it
    // goes to -2 and then 4, where val >> 4 gives the first byte and bits drops to -4; the next
    // two characters reach 2 and 0 and give the second and third byte, and bits is back at -8.
    int val = 0, bits = -8;
    for (char c : s) {
        auto p = chars.find(c);
        if (p == std::string::npos) continue;
        // The mask drops bits that are already written out, so val cannot overflow in a long
        // string.
        val = ((val << 6) + static_cast<int>(p)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 0) {
            bytes.push_back(static_cast<uint8_t>((val >> bits) & 0xFF));
            bits -= 8;
        }
    }
    // Four bytes make one id, lowest byte first: 13, 0, 0, 128 gives 0x8000000D, tile 13 with a
    // flip flag. The last byte is widened to unsigned before the shift, as it would reach the sign
    // bit of an int. One to three leftover bytes are ignored.
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
        gids.push_back(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | static_cast<uint32_t>(bytes[i + 3]) << 24);
    return gids;
}

// Gives the first custom property of that name that has a value, or null. Malformed entries are
// passed over without an error, so callers test the type before they use the result.
json Loader::Impl::prop(const json& o, const std::string& name) {
    auto list = o.is_object() ? o.find("properties") : o.end();
    if (list == o.end() || !list->is_array()) return json();
    for (auto& p : *list) {
        if (!p.is_object()) continue;
        auto n = p.find("name"), v = p.find("value");
        if (n != p.end() && *n == name && v != p.end()) return *v;
    }
    return json();
}

// Covers the solid cells with boxes that do not overlap. From each free solid cell, row by row, it
// grows to the right as far as it can and then downwards while the full width is solid and free,
// so a block of 3 by 2 becomes one collider. The solid list needs one entry per cell; tiledLayers
// makes sure of that before the call.
std::vector<Collider> Loader::Impl::mergeSolid(const TileLayer& t, const std::vector<bool>& solid) {
    std::vector<Collider> out;
    std::vector<bool> used(solid.size(), false);
    for (int r = 0; r < t.height; ++r)
        for (int c = 0; c < t.width; ++c) {
            if (!solid[r * t.width + c] || used[r * t.width + c]) continue;
            int w = 1;
            while (c + w < t.width && solid[r * t.width + c + w] && !used[r * t.width + c + w]) ++w;
            int h = 1;
            for (;; ++h) {
                if (r + h >= t.height) break;
                bool row = true;
                for (int k = 0; k < w && row; ++k) row = solid[(r + h) * t.width + c + k] && !used[(r + h) * t.width + c + k];
                if (!row) break;
            }
            for (int y = 0; y < h; ++y)
                for (int k = 0; k < w; ++k) used[(r + y) * t.width + c + k] = true;
            Collider col;
            col.shape = Collider::Shape::Box;
            col.size = {w * t.tileSize, h * t.tileSize};
            // Rows count down from the top but y counts up from the bottom of the layer. In a
            // layer 10 high, a box at column 4, row 2, 2 wide and 3 high has its centre at 5
            // across and 10 - 2 - 1.5 = 6.5 up, times the tile size.
            col.offset = {(c + w / 2.0f) * t.tileSize, (t.height - r - h / 2.0f) * t.tileSize};
            col.friction = 0.0f;
            out.push_back(col);
        }
    return out;
}

// Appends objects to the scene in layer order, with groups flattened by recursion. Hidden layers
// are still built and checked but start inactive, and a hidden group passes this on to the layers
// inside it. Layer types without a branch here are skipped.
void Loader::Impl::tiledLayers(const json& layers, SceneDef& scene, const std::string& shown, const std::map<int, TileLayer::Tile>& tiles,
                 float ppu, float mapH, bool visible) {
    for (auto& layer : layers) {
        Where lw = where(shown, layer);
        if (!layer.is_object()) lw.fail("layers", "expected a layer object");
        std::string type = get<std::string>(layer, "type", lw, "");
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
            // Multiplied as 64 bits, so the product cannot overflow before it is compared.
            if (int64_t{t.width} * t.height > kMaxMapTiles)
                lw.fail("width", "more than " + std::to_string(kMaxMapTiles) + " tiles in one layer");
            t.gids = decodeData(layer, lw);
            if (t.gids.size() != static_cast<size_t>(t.width) * static_cast<size_t>(t.height))
                lw.fail("data", "holds the wrong number of tiles");
            t.opacity = get<float>(layer, "opacity", lw, 1.0f);
            if (auto s = prop(layer, "sortingLayer"); s.is_string()) t.sortingLayer = s.get<std::string>();
            if (auto o = prop(layer, "order"); o.is_number_integer()) t.order = o.get<int>();
            bool allSolid = prop(layer, "solid").is_boolean() && prop(layer, "solid").get<bool>();
            std::vector<bool> solid(t.gids.size(), false);
            uint32_t maxId = 0;
            for (auto& [id, tile] : tiles) maxId = std::max<uint32_t>(maxId, id);
            t.tiles.resize(maxId + 1);
            for (auto& [id, tile] : tiles) {
                t.tiles[id] = tile;
                t.tiles[id].width = std::abs(tile.width);
            }
            for (size_t i = 0; i < t.gids.size(); ++i) {
                // Clears the three top bits, which Tiled uses for flips: 0x80000005 is tile 5.
                // t.gids keeps the flags.
                uint32_t id = t.gids[i] & 0x1FFFFFFFu;
                if (!id) continue;
                auto it = tiles.find(static_cast<int>(id));
                if (it == tiles.end()) lw.fail("data", "uses tile " + std::to_string(id) + ", which no tileset has");
                // Reads the sign from tiles, since the copy in t.tiles has lost it.
                solid[i] = allSolid || it->second.width < 0;
            }
            // Layers line up with the top of the map: at map height 20, a layer 12 high has its
            // bottom at 8.
            d.position = {0, mapH - t.height, 0};
            auto cols = mergeSolid(t, solid);
            if (cols.size() > kMaxMergedColliders)
                lw.fail("data", "its solid tiles need more than " + std::to_string(kMaxMergedColliders) + " colliders");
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
            if (!wv.is_number() || !hv.is_number()) lw.fail("width", "an image layer needs float properties width and height (world units)");
            s.size = {wv.get<float>(), hv.get<float>()};
            // The pivot is the top left corner, to match the offsets of Tiled, which run from
            // there. With 64 pixels per unit and a map height of 20, an offsety of 128 puts the
            // top edge at 18.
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

// Starts from a copy of the template named by the class and lays the map's values over it, so that
// the shared template stays as it was. Without a class the object starts from a default ObjectDef.
// References set here are resolved later in parseTiled, once the whole scene exists.
ObjectDef Loader::Impl::tiledObject(const json& o, const std::string& shown, const std::string& file, float ppu, float mapH, bool visible) {
    Where w = where(shown, o);
    if (!o.is_object()) w.fail("objects", "expected an object");
    if (o.contains("template")) w.fail("template", "Tiled object templates are not supported; name a game template by class");
    std::string cls = get<std::string>(o, "type", w, "");
    if (cls.empty()) cls = get<std::string>(o, "class", w, "");
    ObjectDef d;
    if (!cls.empty()) {
        TemplateRef t;
        try {
            t = L.loadTemplate(cls);
        } catch (const LoadError& e) {
            w.fail("type", std::string("template \"") + cls + "\" does not load: " + e.what());
        }
        d = t->root;
    }
    d.origin = shown;
    d.id = w.id;
    if (std::string n = get<std::string>(o, "name", w, ""); !n.empty()) d.name = n;
    // Being hidden in the map, in its layer or in the template is enough to start inactive. An
    // active property replaces this result further down.
    d.active = visible && get<bool>(o, "visible", w, true) && d.active;
    float x = get<float>(o, "x", w, 0.0f), y = get<float>(o, "y", w, 0.0f), wpx = get<float>(o, "width", w, 0.0f),
          hpx = get<float>(o, "height", w, 0.0f);
    if (d.hud) {
        d.hud->rect.x = x;
        d.hud->rect.y = y;
        if (wpx > 0 && hpx > 0) d.hud->rect.w = wpx, d.hud->rect.h = hpx;
    } else {
        // Tiled places tile objects by their bottom left corner and other objects by the top left.
        // With 64 pixels per unit and a map height of 10, a tile object of 64 by 64 at (128, 320)
        // has its centre at (160, 288), which becomes (2.5, 5.5).
        float cx = x + wpx / 2, cy = o.contains("gid") ? y - hpx / 2 : y + hpx / 2;
        d.position = {cx / ppu, mapH - cy / ppu, d.position.z};
        // Tiled turns clockwise for positive angles; with y pointing up the sign is reversed.
        d.rotation.z = -get<float>(o, "rotation", w, 0.0f);
        for (auto& c : d.colliders)
            if (c.fitToObject && wpx > 0 && hpx > 0) c.size = {wpx / ppu / std::abs(d.scale.x), hpx / ppu / std::abs(d.scale.y)};
    }
    for (auto& p : items(o, "properties", w)) {
        if (!p.is_object()) w.fail("properties", "expected {name, type, value} objects");
        std::string name = get<std::string>(p, "name", w, ""), type = get<std::string>(p, "type", w, "string");
        auto found = p.find("value");
        if (found == p.end()) w.fail(name, "has no value");
        const json& v = *found;
        auto want = [&](bool ok, const char* what) {
            if (!ok) w.fail(name, std::string("expected ") + what);
        };
        // The names handled here win over behaviour fields of the same name; such a field can
        // still be reached as Class.field. The want check has to come before get, which would
        // otherwise throw a JSON error without the property's name.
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

// Takes "Door.speed" for the behaviour Door, or a bare "speed" for the first behaviour in the list
// that has such a field. The value is converted with the property type from Tiled.
void Loader::Impl::setField(ObjectDef& d, const std::string& name, const json& v, const std::string& type, const Where& w) {
    std::string cls, field = name;
    if (auto dot = name.find('.'); dot != std::string::npos) cls = name.substr(0, dot), field = name.substr(dot + 1);
    for (auto& bd : d.behaviours) {
        if (!cls.empty() && bd.className != cls) continue;
        Fields f;
        auto keep = instance(bd.className, f, w);
        const Fields::Field* fd = f.find(field);
        if (!fd) continue;
        FieldValue val = fieldValue(*fd, v, type, w, name);
        // A value from the template is overwritten in place, so the field does not end up with two
        // settings.
        for (auto& fs : bd.fields)
            if (fs.name == field) { fs.value = val; return; }
        bd.fields.push_back({field, val});
        return;
    }
    w.fail(name, d.behaviours.empty() ? "the object has no behaviour with fields" : "no behaviour of the object has this field");
}

SceneDef Loader::parseScene(const std::string& name) {
    return parseSceneFile(assetDir_ + "/scenes/" + name + ".tmj", name);
}

SceneDef Loader::parseSceneFile(const std::string& path, const std::string& name) {
    try {
        return parseTiled(path, name);
    } catch (const json::exception& e) {
        throw LoadError(fs::path(path).filename().string() + ": " + e.what());
    }
}

// The steps depend on each other: tiles come before the layers that use them, the size limits
// before the checks that walk each object again, and references are resolved when every object has
// its final place.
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
    const float ppu = static_cast<float>(Impl::whole(map, "tilewidth", w, 64, 1, 4096));
    const float mapH = static_cast<float>(Impl::whole(map, "height", w, 0, 0, kMaxMapSide));
    if (auto g = Impl::prop(map, "gravity"); g.is_number()) scene.gravity = {0, g.get<float>()};
    auto tiles = impl.tilesetTiles(map, path, shown);
    impl.tiledLayers(Impl::items(map, "layers", w), scene, shown, tiles, ppu, mapH, true);
    impl.checkSceneSize(scene, shown);
    // Built only now because it points into scene.objects, and adding an object could move the
    // others. Objects with id 0 are left out, and children are not entered.
    std::map<int, const ObjectDef*> ids;
    for (auto& d : scene.objects)
        if (d.id) ids[d.id] = &d;
    for (auto& d : scene.objects) {
        impl.checkRefs(d, &scene.objects, &ids);
        Impl::checkShapes(d, {1, 1, 1});
    }
    impl.checkPictures(scene);
    // References point into scene.objects. Moving the scene keeps its elements in place, whereas
    // the references in a copy would still point at the old ones.
    return scene;
}

}  // namespace engine
