/*
 * Measures how far solid colliders and the visible parts of their pictures disagree. A picture is
 * rasterised at its size in play, opaqueInsets finds where its opaque part begins, and compare
 * reports each side that differs by more than the tolerance. tilesetFindings does this for solid
 * tiles; its result is passed to sceneSolidFindings, which keeps the entries for tiles the scene
 * uses and adds those of its sprites. opaqueBounds offers the same measurement to other callers,
 * in units.
 */
#include "app/SolidWhereDrawn.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/render/Textures.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Expects four bytes a pixel with alpha last, as in RGBA32. Rows are stepped by pitch, since they
// may be padded. The coordinates are not checked, so callers stay within the surface.
bool opaque(SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels)[size_t(y) * s->pitch + size_t(x) * 4 + 3] >= 128;
}

// Rows (or columns) counted from one side until one is at least a quarter
// opaque; columns are looked at only over the rows between `from` and `to`.
int inset(SDL_Surface* s, bool rows, bool fromEnd, int from = 0, int to = -1) {
    const int n = rows ? s->h : s->w;
    if (to < 0) to = rows ? s->w : s->h;
    const int across = to - from;
    // Reached for a picture with no opaque row: top and bottom insets both equal the height, so
    // the range for the columns runs from h to 0 and the inset becomes the full width.
    if (across <= 0) return n;
    for (int i = 0; i < n; ++i) {
        const int at = fromEnd ? n - 1 - i : i;
        int covered = 0;
        for (int k = from; k < to; ++k) covered += rows ? opaque(s, k, at) : opaque(s, at, k);
        // A quarter in whole numbers: across 40 pixels, 10 opaque ones are enough and 9 are not.
        if (4 * covered >= across) return i;
    }
    return n;
}

// Owns its surface and frees it at the end of the scope, so it is filled through a reference and
// must not be copied. Freeing a null surface does nothing.
struct Raster {
    SDL_Surface* surface = nullptr;
    std::string error;
    ~Raster() { SDL_FreeSurface(surface); }
};

void rasterise(const std::string& assetDir, const std::string& image, int w, int h, Raster& out) {
    engine::Textures::Raster r = engine::Textures::rasterise(assetDir, engine::Textures::key(image, w, h));
    // The rasteriser returns a second surface that is not needed here; it is freed at once, while
    // the first passes to the caller's Raster.
    SDL_FreeSurface(r.solid);
    out.surface = r.surface;
    out.error = r.error;
}

// A picture and a collider, both as rectangles in px at kPixelsPerUnit, y up.
struct Rect {
    double left, bottom, right, top;
};

void compare(const Rect& collider, const Rect& picture, const std::function<void(const std::string&, const std::string&)>& found) {
    auto side = [&](const char* name, double c, double p, bool outward) {
        // Top and right grow outward, left and bottom grow inward, hence the two signs. A collider
        // top at 40 over a picture top at 37 gives 3, and so does a collider left at 0 beside a
        // picture left at 3: both are solid where not drawn.
        const double d = outward ? c - p : p - c;  // > 0: the collider reaches past the picture
        if (std::abs(d) <= kEdgeTolerance + 1e-6) return;  // whole pixels: 2.0 is within
        char buf[160];
        std::snprintf(buf, sizeof buf, d > 0 ? "solid where not drawn: the collider reaches %.1f px past the opaque picture (at 800 x 400)"
                                             : "drawn where not solid: the opaque picture reaches %.1f px past the collider (at 800 x 400)",
                      std::abs(d));
        found(name, buf);
    };
    side("top", collider.top, picture.top, true);
    side("bottom", collider.bottom, picture.bottom, false);
    side("left", collider.left, picture.left, false);
    side("right", collider.right, picture.right, true);
}

Rect opaqueRect(SDL_Surface* s, const Rect& drawn) {
    const Insets in = opaqueInsets(s);
    const double sx = (drawn.right - drawn.left) / s->w, sy = (drawn.top - drawn.bottom) / s->h;
    return {drawn.left + in.left * sx, drawn.bottom + in.bottom * sy, drawn.right - in.right * sx, drawn.top - in.top * sy};
}

// Visits the parent before its children, in file order, which decides which object counts as the
// first placed one.
void walk(const engine::ObjectDef& d, const std::function<void(const engine::ObjectDef&)>& fn) {
    fn(d);
    for (auto& c : d.children) walk(c, fn);
}

}  // namespace

Insets opaqueInsets(SDL_Surface* s) {
    Insets in;
    in.top = inset(s, true, false);
    in.bottom = inset(s, true, true);
    // The sides over the picture's own height: a strip has its sides where it is.
    in.left = inset(s, false, false, in.top, s->h - in.bottom);
    in.right = inset(s, false, true, in.top, s->h - in.bottom);
    return in;
}

bool opaqueBounds(const std::string& assetDir, const std::string& image, float w, float h, float pivotX, float pivotY, float out[4]) {
    const int px = kPixelsPerUnit;
    Raster r;
    // Rounded to whole pixels, and at least 1 so that a very thin picture still has a raster: 0.76
    // units become 30 px.
    rasterise(assetDir, image, std::max(1, int(std::lround(w * px))), std::max(1, int(std::lround(h * px))), r);
    if (!r.surface) return false;
    // The pivot lies at the origin: a width of 2 with pivot 0.5 spans -1 to 1. On failure above,
    // `out` is left as it was.
    const Rect drawn{-pivotX * w, -pivotY * h, (1 - pivotX) * w, (1 - pivotY) * h};
    const Rect o = opaqueRect(r.surface, drawn);
    out[0] = float(o.left), out[1] = float(o.bottom), out[2] = float(o.right), out[3] = float(o.top);
    return true;
}

std::vector<Finding> tilesetFindings(const std::string& assetDir, const std::string& tileset) {
    std::vector<Finding> out;
    const std::string shown = "scenes/" + tileset;
    nlohmann::json j;
    try {
        std::ifstream in(fs::path(assetDir) / "scenes" / tileset);
        // A file that cannot be opened fails here as well, since parsing an empty stream throws;
        // either way it becomes a finding and not an exception.
        j = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        out.push_back({shown, "", 0, "", std::string("unreadable: ") + e.what()});
        return out;
    }
    const int px = kPixelsPerUnit;
    for (auto& t : j.value("tiles", nlohmann::json::array())) {
        bool solid = false;
        for (auto& p : t.value("properties", nlohmann::json::array()))
            if (p.value("name", "") == "solid") solid = p.value("value", false);
        if (!solid) continue;
        // The tileset names its images relative to scenes/, so "../art/a.png" becomes "art/a.png"
        // under the asset folder.
        const std::string image = (fs::path("scenes") / t.value("image", "")).lexically_normal().generic_string();
        // sceneSolidFindings reads the file name back out of these parentheses, so the two must
        // change together.
        const std::string tile = "tile " + std::to_string(t.value("id", -1)) + " (" + fs::path(image).filename().string() + ")";
        Raster r;
        rasterise(assetDir, image, px, px, r);
        if (!r.surface) {
            out.push_back({shown, tile, 0, "image", "cannot rasterise: " + r.error});
            continue;
        }
        // A solid tile is taken to fill its whole cell, 40 x 40 px.
        const Rect cell{0, 0, double(px), double(px)};
        compare(cell, opaqueRect(r.surface, cell), [&](const std::string& side, const std::string& msg) {
            out.push_back({shown, tile, 0, side, msg});
        });
    }
    return out;
}

std::vector<Finding> sceneSolidFindings(const std::string& assetDir, const engine::SceneDef& scene, const std::string& file,
                                        const std::vector<Finding>& tiles) {
    std::vector<Finding> out;
    std::set<std::string> images, seen;
    for (const engine::ObjectDef& root : scene.objects)
        walk(root, [&](const engine::ObjectDef& d) {
            if (d.tiles && !d.colliders.empty())
                for (uint32_t gid : d.tiles->gids) {
                    // The top three bits of a Tiled gid are flip flags, not part of the number:
                    // 0x80000005 is tile 5 mirrored. What remains is 0 for an empty cell.
                    const uint32_t id = gid & 0x1FFFFFFFu;
                    if (id && id < d.tiles->tiles.size()) images.insert(fs::path(d.tiles->tiles[id].image).filename().string());
                }
        });
    for (const Finding& f : tiles) {
        const auto open = f.object.find('('), close = f.object.find(')');
        // Tiles are matched by image file name alone. A finding without parentheses, such as an
        // unreadable tileset, belongs to no tile and is left out here.
        if (open != std::string::npos && images.count(f.object.substr(open + 1, close - open - 1))) out.push_back(f);
    }
    const int px = kPixelsPerUnit;
    for (const engine::ObjectDef& root : scene.objects)
        walk(root, [&](const engine::ObjectDef& d) {
            if (!d.sprite || d.sprite->image.empty() || d.sprite->tiled || d.tiles || d.hud) return;
            // Both shapes are compared as upright rectangles, which a rotated object would not
            // fit.
            if (d.rotation.z != 0 || (d.body && d.body->type == engine::Body::Type::Dynamic)) return;
            if (d.tag == "Enemy" || d.tag == "Spike" || d.tag == "Rock") return;  // hurt at a touch: drawn larger on purpose
            std::vector<const engine::Collider*> boxes;
            for (const engine::Collider& c : d.colliders)
                if (c.shape == engine::Collider::Shape::Box && !c.isTrigger && !c.fitToObject) boxes.push_back(&c);
            // With several boxes no single one need match the picture, so only an object with
            // exactly one is measured.
            if (boxes.size() != 1) return;
            const std::string key = d.origin + "|" + d.sprite->image;
            // Marked before measuring, so later objects with the same origin and image are skipped
            // even if the first gave no finding.
            if (!seen.insert(key).second) return;
            // A mirrored object is measured unmirrored, picture and collider alike, so the two
            // still line up.
            const double sx = std::abs(d.scale.x), sy = std::abs(d.scale.y);
            const engine::Sprite& s = *d.sprite;
            const double w = s.size.x * sx * px, h = s.size.y * sy * px;
            const Rect drawn{-s.pivot.x * w, -s.pivot.y * h, (1 - s.pivot.x) * w, (1 - s.pivot.y) * h};
            const engine::Collider& c = *boxes[0];
            // Both rectangles are relative to the object's position, which therefore drops out. cw
            // and ch are half sizes: a box 2 units wide at scale 1 reaches 40 px to each side of
            // its centre.
            const double cx = c.offset.x * sx * px, cy = c.offset.y * sy * px, cw = c.size.x * sx * px / 2, ch = c.size.y * sy * px / 2;
            const Rect box{cx - cw, cy - ch, cx + cw, cy + ch};
            Raster r;
            rasterise(assetDir, s.image, std::max(1, int(std::lround(w))), std::max(1, int(std::lround(h))), r);
            if (!r.surface) return;  // missingFiles() reports it
            compare(box, opaqueRect(r.surface, drawn), [&](const std::string& side, const std::string& msg) {
                out.push_back({file, d.name, d.id, side, msg + " (" + fs::path(s.image).filename().string() + ")"});
            });
        });
    return out;
}

}  // namespace app
