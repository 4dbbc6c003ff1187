/*
 * Finds the things in a level whose opaque picture rises above the lower edge of the HUD's top
 * bar. A first pass over the object tree finds the camera and works out that edge in world units;
 * a second pass measures each shown thing together with its children and compares the highest
 * point with it. A scene without a camera gives no findings.
 */
#include "app/HudBarRules.h"

#include <cstdio>
#include <functional>

#include "app/SolidWhereDrawn.h"
#include "app/ViewWatch.h"

namespace app {

namespace {

// Tags must match exactly, while names need only begin with the word, so "Gate (1)" counts as a
// gate.
bool shown(const engine::ObjectDef& d) {
    static const char* const kTags[] = {"Enemy", "Rock", "Spike", "Boss", "Coin", "Dimound", "fether", "Gun", "steck", "star"};
    for (const char* t : kTags)
        if (d.tag == t) return true;
    for (const char* n : {"Gate", "FireCannon", "IceCannon"})
        if (d.name.rfind(n, 0) == 0) return true;
    return false;
}

using Visit = std::function<void(const engine::ObjectDef&, engine::Vec3 at, engine::Vec3 scale)>;

// Visits a parent before its children and hands on world position and scale: a child at x 2 under
// a parent at x 10 with scale 3 lands at 10 + 2 * 3 = 16.
void walk(const engine::ObjectDef& d, engine::Vec3 at, engine::Vec3 scale, const Visit& fn) {
    const engine::Vec3 p{at.x + d.position.x * scale.x, at.y + d.position.y * scale.y, 0};
    const engine::Vec3 s{scale.x * d.scale.x, scale.y * d.scale.y, 1};
    fn(d, p, s);
    for (auto& c : d.children) walk(c, p, s, fn);
}

}  // namespace

std::vector<Finding> hudBarFindings(const std::string& assetDir, const engine::SceneDef& scene, const std::string& file) {
    std::vector<Finding> out;
    float barBottom = 0;
    bool camera = false;
    for (auto& root : scene.objects)
        walk(root, {0, 0, 0}, {1, 1, 1}, [&](const engine::ObjectDef& d, engine::Vec3 at, engine::Vec3) {
            // The first camera met in tree order decides; later ones are ignored.
            if (!d.camera || camera) return;
            camera = true;
            const float half = d.camera->orthographicSize;
            // The orthographic size is half the view's height. With a bar of 47 out of 400 px,
            // size 5 and the camera at y 0, the edge is 5 - 47 * 10 / 400 = 3.825.
            barBottom = at.y + half - kHudBarBottom * 2 * half / kScreenH;
        });
    if (!camera) return out;
    // Whatever comes with a shown thing (a troll's coin, a gate's parts) counts once, with it.
    std::function<void(const engine::ObjectDef&, engine::Vec3, engine::Vec3, bool)> visit =
        [&](const engine::ObjectDef& d, engine::Vec3 at, engine::Vec3 scale, bool inside) {
            const engine::Vec3 p{at.x + d.position.x * scale.x, at.y + d.position.y * scale.y, 0};
            const engine::Vec3 s{scale.x * d.scale.x, scale.y * d.scale.y, 1};
            if (!inside && shown(d) && d.active) {
                // Starts far below any level, so a thing without a visible picture is never
                // reported.
                float top = -1e9f;
                std::function<void(const engine::ObjectDef&, engine::Vec3, engine::Vec3)> reach = [&](const engine::ObjectDef& o, engine::Vec3 q,
                                                                                                     engine::Vec3 k) {
                    float b[4];
                    if (o.sprite && o.active && !o.sprite->image.empty() &&
                        opaqueBounds(assetDir, o.sprite->image, o.sprite->size.x * std::abs(k.x), o.sprite->size.y * std::abs(k.y),
                                     o.sprite->pivot.x, o.sprite->pivot.y, b))
                        top = std::max(top, q.y + b[3]);
                    for (auto& c : o.children) reach(c, {q.x + c.position.x * k.x, q.y + c.position.y * k.y, 0}, {k.x * c.scale.x, k.y * c.scale.y, 1});
                };
                reach(d, p, s);
                // The small margin keeps float rounding from reporting a picture that just touches
                // the bar.
                if (top > barBottom + 1e-3f) {
                    char buf[160];
                    std::snprintf(buf, sizeof buf, "its picture reaches %.2f units into the HUD bar (above y %.2f at (%.2f, %.2f))",
                                  top - barBottom, barBottom, p.x, p.y);
                    out.push_back({file, d.name, d.id, "y", buf});
                }
                // Set even when nothing was reported, so the children already measured by reach
                // are not judged a second time.
                inside = true;
            }
            for (auto& c : d.children) visit(c, p, s, inside);
        };
    for (auto& root : scene.objects) visit(root, {0, 0, 0}, {1, 1, 1}, false);
    return out;
}

}  // namespace app
