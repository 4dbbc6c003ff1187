/*
 * Records what a player could not see during a run. After each frame the camera's view, the HUD
 * bar and the on-screen controls are put into world coordinates and tested against the boxes of
 * the hero and other watched objects. The counts gather in a ViewRun, from which coveredThings
 * picks those that lasted long enough to report.
 */
#include "app/ViewWatch.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/render/Hud.h"
#include "engine/render/Render.h"

namespace app {

namespace {

struct Box {
    float x0, y0, x1, y1;
    // Boxes that only share an edge do not overlap.
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

// Where an object is drawn: its solid or trigger body, else its picture.
bool boxOf(engine::Object& o, Box& out) {
    if (engine::Collider* c = o.firstCollider()) {
        engine::Bounds b = c->bounds();
        out = {b.min.x, b.min.y, b.max.x, b.max.y};
        return true;
    }
    if (!o.sprite) return false;
    engine::Vec3 p = o.position(), s = o.lossyScale();
    const float w = o.sprite->size.x * std::abs(s.x), h = o.sprite->size.y * std::abs(s.y);
    out = {p.x - o.sprite->pivot.x * w, p.y - o.sprite->pivot.y * h, p.x + (1 - o.sprite->pivot.x) * w, p.y + (1 - o.sprite->pivot.y) * h};
    return true;
}

// Tags must match exactly, while names need only begin with the given text, so numbered copies
// count too.
bool watched(const engine::Object& o) {
    static const char* const kTags[] = {"Enemy", "Rock", "Spike", "Boss", "Coin", "Dimound", "fether", "Gun", "steck", "Player"};
    for (const char* t : kTags)
        if (o.tag == t) return true;
    return o.name.rfind("FireCannon", 0) == 0 || o.name.rfind("IceCannon", 0) == 0 || (o.name.rfind("Star", 0) == 0 && o.sprite);
}

}  // namespace

std::vector<std::string> ViewRun::coveredThings() const {
    std::vector<std::string> out;
    for (auto& [what, frames] : covered)
        if (frames >= kCoveredFrames) out.push_back(what + " for " + std::to_string(frames) + " frames");
    return out;
}

void ViewWatch::afterFrame(int frame) {
    std::vector<engine::Object*> cams = e_.findAllWithTag("MainCamera");
    if (cams.empty() || !cams[0]->camera) return;
    const engine::Vec3 c = cams[0]->position();
    // orthographicSize is half the view's height: 5 units give 400 / 10 = 40 px a unit and a view
    // 20 units wide.
    const float half = cams[0]->camera->orthographicSize, ppu = kScreenH / (2 * half);
    const Box view{c.x - kScreenW / 2 / ppu, c.y - half, c.x + kScreenW / 2 / ppu, c.y + half};
    const float barBottom = view.y1 - kHudBarBottom / ppu;
    auto world = [&](const engine::Rect& r) {  // screen px, y down -> world
        return Box{view.x0 + r.x / ppu, view.y1 - (r.y + r.h) / ppu, view.x0 + (r.x + r.w) / ppu, view.y1 - r.y / ppu};
    };
    std::vector<std::pair<std::string, Box>> controls;
    for (auto& o : e_.objects())
        if (o->control && o->hud && o->activeInHierarchy()) controls.emplace_back(o->control->name, world(o->hud->rect));

    bool hidden = false, underBar = false;
    engine::Object* hero = e_.find("Hero");
    Box hb;
    if (hero && hero->activeInHierarchy() && boxOf(*hero, hb)) {
        // The hero counts as under the bar only when its whole box is above the bar's lower edge
        // and still starts below the top of the view. Higher up it is hidden, but not by the bar.
        underBar = hb.y0 >= barBottom && hb.y0 < view.y1;
        hidden = !hb.overlaps(view) || hb.y0 >= barBottom;
    }
    if (hidden) {
        ++run_.hiddenFrames;
        // Every hidden frame is counted, but a place is stored only when a stretch begins.
        if (!wasHidden_) run_.hidden.push_back({frame, hero->position().x, hero->position().y, underBar});
    }
    wasHidden_ = hidden;

    for (auto& o : e_.objects()) {
        if (!o->activeInHierarchy() || !watched(*o)) continue;
        Box b;
        if (!boxOf(*o, b) || !b.overlaps(view)) continue;
        // An object under two controls adds a frame to each pair's count.
        for (auto& [name, box] : controls)
            if (b.overlaps(box)) ++run_.covered[o->name + " under " + name];
    }
}

}  // namespace app
