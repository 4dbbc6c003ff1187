/*
 * Reads a scene's object tree and returns findings for what its behaviours need and the scene
 * lacks. levelFindings and mapFindings each build a Rules over the scene, whose checks append to
 * one list; missingFiles works apart from it and looks on disk. The lookups are layered: walkScene
 * visits the tree, with() selects by a predicate, tagged() and behaving() narrow that to a tag or
 * a class, and single() and reference() turn the results into findings. The object pointers passed
 * between them point into the scene definition, so it must stay alive and unchanged meanwhile.
 */
#include "app/LevelRules.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "progress/LevelGrid.h"

namespace app {

namespace {

using engine::ObjectDef;
using engine::SceneDef;

// Visits a parent before its children, depth first. That order decides which of several matches
// counts as the first.
void walk(const ObjectDef& d, const std::function<void(const ObjectDef&)>& fn) {
    fn(d);
    for (auto& c : d.children) walk(c, fn);
}

void walkScene(const SceneDef& s, const std::function<void(const ObjectDef&)>& fn) {
    for (auto& d : s.objects) walk(d, fn);
}

// Gives the first behaviour of exactly that class name, or null when the object has none.
const engine::BehaviourDef* behaviour(const ObjectDef& d, const std::string& cls) {
    for (auto& b : d.behaviours)
        if (b.className == cls) return &b;
    return nullptr;
}

// Null means that the definition does not mention the field; target() accepts that null.
const engine::FieldValue* field(const engine::BehaviourDef& b, const std::string& name) {
    for (auto& f : b.fields)
        if (f.name == name) return &f.value;
    return nullptr;
}

// A path of names from the scene root ("/Hud/UI/CoinText") or inside `owner` ("Child/Sub").
const ObjectDef* byPath(const std::vector<ObjectDef>& roots, const std::string& path) {
    std::istringstream in(path);
    std::string part;
    const std::vector<ObjectDef>* level = &roots;
    const ObjectDef* at = nullptr;
    while (std::getline(in, part, '/')) {
        // The leading slash of "/Hud/UI" yields an empty first part. Skipping it lets paths from
        // the root and paths inside an owner share this loop.
        if (part.empty()) continue;
        at = nullptr;
        // The loop has no break, so among siblings of the same name the last one is taken.
        for (auto& d : *level)
            if (d.name == part) at = &d;
        if (!at) return nullptr;
        level = &at->children;
    }
    return at;
}

// What a reference field points at, when it is set and can be found.
const ObjectDef* target(const SceneDef& s, const ObjectDef& owner, const engine::FieldValue* v) {
    // v may be null or hold a value of another type; both count as not set.
    auto* r = v ? std::get_if<engine::RefValue>(v) : nullptr;
    if (!r || r->empty()) return nullptr;
    // The resolved pointer comes first, then the id, then the path. The id is looked up among the
    // root objects, and an id not found there falls through to the path.
    if (r->target) return r->target;
    if (r->id)
        for (auto& d : s.objects)
            if (d.id == r->id) return &d;
    // "." is the owner itself, which a search of its children could not find.
    if (r->path == ".") return &owner;
    if (!r->path.empty() && r->path[0] == '/') return byPath(s.objects, r->path);
    return byPath(owner.children, r->path);
}

// Gathers the findings of one scene. file is the name printed with them and is not opened here.
struct Rules {
    const SceneDef& scene;
    std::string file;
    std::vector<Finding> out;

    // The empty name and id 0 make Finding::text() leave out the object part.
    void scene_(const std::string& field, const std::string& message) { out.push_back({file, "", 0, field, message}); }
    void object(const ObjectDef& d, const std::string& field, const std::string& message) {
        out.push_back({file, d.name, d.id, field, message});
    }
    std::vector<const ObjectDef*> with(const std::function<bool(const ObjectDef&)>& pred) const {
        std::vector<const ObjectDef*> found;
        walkScene(scene, [&](const ObjectDef& d) {
            if (pred(d)) found.push_back(&d);
        });
        return found;
    }
    std::vector<const ObjectDef*> tagged(std::string_view tag) const {
        return with([&](const ObjectDef& d) { return d.tag == tag; });
    }
    std::vector<const ObjectDef*> behaving(const std::string& cls) const {
        return with([&](const ObjectDef& d) { return behaviour(d, cls) != nullptr; });
    }
    // The one object with behaviour `cls`, or a finding.
    const ObjectDef* single(const std::string& cls, const std::string& what) {
        // With duplicates the finding names the second object, and three of them still give one
        // finding. The first is returned all the same, so that the caller can go on to check its
        // references.
        auto all = behaving(cls);
        if (all.empty()) scene_(cls, "no " + what + " (an object with the " + cls + " behaviour)");
        else if (all.size() > 1) object(*all[1], cls, "a second " + what + "; a scene has one");
        return all.empty() ? nullptr : all[0];
    }
    // `owner`'s field `name` of behaviour `cls` must point at an object that `ok` accepts.
    void reference(const ObjectDef& owner, const std::string& cls, const std::string& name, const std::string& what,
                   const std::function<bool(const ObjectDef&)>& ok) {
        // The behaviour is dereferenced without a test, so owner must have cls. The callers here
        // pass what single() returned for that same class.
        const engine::FieldValue* v = field(*behaviour(owner, cls), name);
        const ObjectDef* t = target(scene, owner, v);
        // A field that is not set and one whose object cannot be found both arrive here as null.
        if (!t) object(owner, name, "not set: it must name " + what);
        else if (!ok(*t)) object(owner, name, "\"" + t->name + "\" is not " + what);
    }

    // A patrol turns on a marker tagged `start` on one side and `end` on the
    // other, on its line of walk (the pair's box, grown by a unit, holds it).
    void patrols(const std::string& cls, std::string_view start, std::string_view end, bool leftToRight) {
        auto starts = tagged(start), ends = tagged(end);
        for (const ObjectDef* p : behaving(cls)) {
            if (starts.empty()) object(*p, std::string(start), "no turn marker tagged \"" + std::string(start) + "\" in the scene");
            if (ends.empty()) object(*p, std::string(end), "no turn marker tagged \"" + std::string(end) + "\" in the scene");
            // The missing side has been reported above; the pair search could just add a second
            // finding for the same cause.
            if (starts.empty() || ends.empty()) continue;
            bool paired = false;
            // Each start is tried with each end, and one fitting pair is enough.
            for (auto* a : starts)
                for (auto* b : ends) {
                    // Markers at (2, 3) and (8, 3) give a box of x 1 to 9 and y 2 to 4, so a
                    // patrol at (5, 3.5) is inside. Without the extra unit, markers at one height
                    // would make a box with no height at all.
                    float x0 = std::min(a->position.x, b->position.x) - 1, x1 = std::max(a->position.x, b->position.x) + 1;
                    float y0 = std::min(a->position.y, b->position.y) - 1, y1 = std::max(a->position.y, b->position.y) + 1;
                    bool inside = p->position.x >= x0 && p->position.x <= x1 && p->position.y >= y0 && p->position.y <= y1;
                    // With leftToRight the extra unit does not help in x: a start at 2 and an end
                    // at 8 accept x from 2 to 8, and the same markers swapped accept nothing.
                    if (inside && (!leftToRight || (a->position.x <= p->position.x && p->position.x <= b->position.x))) paired = true;
                }
            if (!paired)
                object(*p, std::string(start) + "/" + std::string(end),
                       "no pair of turn markers around its patrol at (" + num(p->position.x) + ", " + num(p->position.y) + ")");
        }
    }
    // Rounds to two decimals and drops trailing zeros: 12.346 prints as 12.35 and 12.5 as 12.5.
    static std::string num(float v) {
        std::ostringstream s;
        s << std::round(v * 100) / 100;
        return s.str();
    }
};

bool hasCamera(const ObjectDef& d) { return d.camera.has_value(); }
// hud is tested first because text and image are read through it; an object without a HUD part is
// simply not accepted.
bool hudText(const ObjectDef& d) { return d.hud && d.hud->text; }
bool hudImage(const ObjectDef& d) { return d.hud && d.hud->image; }

}  // namespace

// Joins the parts that are set, for example: scenes/Level2.tmj: object "Hero" (id 7): field
// "CEnd": not set. An unnamed object still shows if it has an id.
std::string Finding::text() const {
    std::string s = file;
    if (!object.empty() || id) s += ": object \"" + object + "\" (id " + std::to_string(id) + ")";
    if (!field.empty()) s += ": field \"" + field + "\"";
    return s + ": " + message;
}

std::vector<Finding> levelFindings(const SceneDef& scene, const std::string& file, MapBounds bounds, bool boss) {
    Rules r{scene, file, {}};
    // Without a hero the one finding from single() stands for all its references, which have no
    // owner to be read from.
    if (const ObjectDef* hero = r.single("Player", "hero")) {
        r.reference(*hero, "Player", "CameraObject", "a camera", hasCamera);
        r.reference(*hero, "Player", "CoinCountText", "the HUD's coin display (a HUD text)", hudText);
        r.reference(*hero, "Player", "DimoundCountText", "the HUD's diamond count (a HUD text)", hudText);
        r.reference(*hero, "Player", "HealthBar", "the HUD's health bar (a HUD image)", hudImage);
        if (!boss)
            r.reference(*hero, "Player", "CEnd", "the level end (an object tagged \"CEnd\")",
                        [](const ObjectDef& d) { return d.tag == grid::tag::CEnd; });
    }
    r.single("Pause", "pause menu");
    if (r.with(hasCamera).empty()) r.scene_("camera", "no camera");
    if (!boss) {
        // Placed diamonds and those that trolls drop count together: 1 placed and 2 dropped pass,
        // 2 placed and 2 dropped make 4 and are reported.
        size_t placed = r.tagged(grid::tag::Dimound).size(), dropped = 0;
        for (const ObjectDef* t : r.behaving("Troll")) {
            auto* v = field(*behaviour(*t, "Troll"), "Dimound");
            auto* tpl = v ? std::get_if<engine::TemplateRef>(v) : nullptr;
            // A troll adds one when its field holds a non-null template whose root has the diamond
            // tag; a missing field or another kind of value adds none.
            if (tpl && *tpl && (*tpl)->root.tag == grid::tag::Dimound) ++dropped;
        }
        if (placed + dropped != 3)
            r.scene_("Dimound", "a level needs exactly three diamonds; it has " + std::to_string(placed + dropped) + " (" +
                                    std::to_string(placed) + " placed, " + std::to_string(dropped) + " dropped by trolls)");
        if (r.behaving("Gate").empty()) r.scene_("Gate", "no gate (an object with the Gate behaviour)");
        if (r.tagged(grid::tag::CEnd).empty()) r.scene_("CEnd", "no level end (an object tagged \"CEnd\")");
    }
    // Patrols are checked in boss fights too. Trolls need the start marker on their left, while
    // for Spike and Star either side will do.
    r.patrols("Troll", grid::tag::EnemyStart, grid::tag::EnemyEnd, true);
    r.patrols("Spike", grid::tag::Start, grid::tag::End, false);
    r.patrols("Star", grid::tag::Start, grid::tag::End, false);
    // Goes through the root objects and does not descend into their children.
    for (auto& d : scene.objects) {
        if (!d.id || d.hud) continue;  // layers, and HUD objects placed in screen pixels
        // The edges belong to the map: with a width of 30, x = 30 passes and x = 30.5 is reported.
        if (d.position.x < 0 || d.position.x > bounds.width || d.position.y < 0 || d.position.y > bounds.height)
            r.object(d, "position",
                     "(" + Rules::num(d.position.x) + ", " + Rules::num(d.position.y) + ") lies outside the map (0..." +
                         Rules::num(bounds.width) + ", 0..." + Rules::num(bounds.height) + ")");
    }
    return r.out;
}

std::vector<Finding> mapFindings(const SceneDef& scene, const std::string& file, int island) {
    Rules r{scene, file, {}};
    if (const ObjectDef* hero = r.single("PlayerLevel", "map hero")) {
        // For these fields it is enough that the reference is set and leads to an object.
        auto any = [](const ObjectDef&) { return true; };
        r.reference(*hero, "PlayerLevel", "CameraObject", "a camera", hasCamera);
        r.reference(*hero, "PlayerLevel", "CameraObjectFollow", "an object to follow", any);
        r.reference(*hero, "PlayerLevel", "Enter", "the object of the \"Enter\" button", any);
        r.reference(*hero, "PlayerLevel", "Buy", "the object of the \"buy\" button", any);
        // Starts at 2, so place 1 is not asked for a lock. The field names come from the grid by
        // island and place, and must match those in the scene's PlayerLevel behaviour.
        for (int n = 2; n <= grid::kPlaceCount; ++n)
            r.reference(*hero, "PlayerLevel", std::string(grid::place(island, n).lockField), "a lock object", any);
    }
    for (std::string_view spot : grid::tag::kSpots) {
        // Missing and repeated spots share one message, told apart by the count in it, 0 or 2 and
        // more.
        size_t n = r.tagged(spot).size();
        if (n != 1) r.scene_(std::string(spot), "a map needs one spot tagged \"" + std::string(spot) + "\"; it has " + std::to_string(n));
    }
    auto coins = r.tagged(grid::tag::text);
    // The empty test guards coins[0]. When several objects have the tag, the first one decides.
    if (coins.empty() || !hudText(*coins[0])) r.scene_("text", "no coin display (a HUD text tagged \"text\", which ControlGame fills)");
    return r.out;
}

std::vector<Finding> missingFiles(const SceneDef& scene, const std::string& file, const std::string& assetDir) {
    namespace fs = std::filesystem;
    std::vector<Finding> out;
    auto check = [&](const ObjectDef& d, const std::string& field, const std::string& path, const char* folder) {
        // A path may start at the asset root or inside the kind's own folder: "a.png" is tried as
        // a.png, then as sprites/a.png. An empty path means that no file is wanted.
        if (path.empty() || fs::exists(fs::path(assetDir) / path) || fs::exists(fs::path(assetDir) / folder / path)) return;
        out.push_back({file, d.name, d.id, field, "no file \"" + path + "\" in the assets"});
    };
    // Nothing is remembered between objects, so a missing file is reported for each place that
    // uses it.
    walkScene(scene, [&](const ObjectDef& d) {
        if (d.sprite) check(d, "sprite.image", d.sprite->image, "sprites");
        if (d.audio) check(d, "audio.clip", d.audio->clip, "sounds");
        if (d.hud && d.hud->image) check(d, "hud.image", d.hud->image->image, "sprites");
        if (d.hud && d.hud->button) check(d, "hud.button.disabledImage", d.hud->button->disabledImage, "sprites");
        if (d.hud && d.hud->toggle) {
            check(d, "hud.toggle.onImage", d.hud->toggle->onImage, "sprites");
            check(d, "hud.toggle.offImage", d.hud->toggle->offImage, "sprites");
        }
        if (d.tiles)
            for (auto& t : d.tiles->tiles) check(d, "tiles", t.image, "sprites");
        if (d.animator)
            for (auto& [clip, c] : d.animator->clips)
                for (auto& f : c.frames) check(d, "animator " + d.animator->file + " clip " + clip, f, "sprites");
    });
    return out;
}

}  // namespace app
