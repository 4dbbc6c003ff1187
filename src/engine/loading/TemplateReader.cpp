// Template files: objects, their behaviours' fields and the references
// between them, checked before anything is built.
#include "engine/loading/LoaderParts.h"

#include <cmath>

#include "engine/core/Registry.h"

namespace engine {

using namespace loading;

// The template name is added only when the object's origin is another file than that template's
// own. A root read from templates/crate.json gets no extra name, while a copy placed by a scene,
// whose origin tiledObject has changed to the map, reports both the map and crate.
Where loading::whereOf(const ObjectDef& d) {
    Where w{d.origin, d.name, d.id, ""};
    if (!d.templateName.empty() && d.origin != "templates/" + d.templateName + ".json") w.templateName = d.templateName;
    return w;
}

namespace {
// Objects and behaviours of a tree, counted without recursion.
std::pair<std::size_t, std::size_t> census(const ObjectDef& root) {
    std::size_t objects = 0, behaviours = 0;
    std::vector<const ObjectDef*> stack{&root};
    while (!stack.empty()) {
        const ObjectDef* d = stack.back();
        stack.pop_back();
        ++objects;
        behaviours += d->behaviours.size();
        for (auto& c : d->children) stack.push_back(&c);
    }
    return {objects, behaviours};
}
}  // namespace

// Visits the scene depth first, parents before children, and fails at the first limit that is
// passed. It also counts what placed templates brought along, so it has to run after tiledLayers
// has filled scene.objects.
void Loader::Impl::checkSceneSize(const SceneDef& scene, const std::string& shown) {
    std::size_t objects = 0, bodies = 0;
    std::map<std::string, std::vector<const ObjectDef*>> classes;  // in scene order
    std::vector<const ObjectDef*> stack;
    // Objects and children are pushed in reverse so that they are popped in scene order. The limit
    // per behaviour below relies on that order to name the first object in excess.
    for (auto it = scene.objects.rbegin(); it != scene.objects.rend(); ++it) stack.push_back(&*it);
    while (!stack.empty()) {
        const ObjectDef* d = stack.back();
        stack.pop_back();
        if (++objects > kMaxSceneObjects)
            Where{shown}.fail("objects", "more than " + std::to_string(kMaxSceneObjects) +
                                             " objects in one scene (with the children of their templates)");
        if (d->body && d->body->type == Body::Type::Dynamic && ++bodies > kMaxSceneBodies)
            whereOf(*d).fail("body", "more than " + std::to_string(kMaxSceneBodies) + " dynamic bodies in one scene");
        for (auto& bd : d->behaviours) classes[bd.className].push_back(d);
        for (auto it = d->children.rbegin(); it != d->children.rend(); ++it) stack.push_back(&*it);
    }
    for (auto& [cls, holders] : classes) {
        Fields f;
        // The result needs no null check: the class names come from templates, where instance has
        // already refused unknown ones.
        auto keep = L.registry_.make(cls);
        keep->describe(f);
        // A perScene of 0 means no limit. With a limit of 1 and three holders, holders[1] is the
        // second in scene order and the one named in the error.
        if (std::size_t most = std::size_t(f.perScene()); most > 0 && holders.size() > most)
            whereOf(*holders[most]).fail(cls, std::to_string(holders.size()) + " objects with the " + cls +
                                                  " behaviour; a scene holds at most " + std::to_string(most));
    }
}

// Takes name and id if they have the right type and leaves them blank otherwise. It does not
// report errors itself, because it supplies the place for errors about malformed input, including
// a value that is no object.
Where Loader::Impl::where(const std::string& file, const json& o) {
    Where w{file, "", 0};
    if (!o.is_object()) return w;
    if (auto n = o.find("name"); n != o.end() && n->is_string()) w.object = n->get<std::string>();
    if (auto i = o.find("id"); i != o.end() && i->is_number_integer()) w.id = i->get<int>();
    return w;
}

int Loader::Impl::layerOf(const std::string& name, const Where& w, const std::string& field) {
    int i = L.physics_.layerIndex(name);
    if (i < 0) w.fail(field, "unknown physics layer \"" + name + "\"");
    return i;
}

// A whole number is taken as the raw bits, while a string is split at commas and each name adds
// the bit of its layer. For "Ground, Enemy" with layers 2 and 5 the bits 4 and 32 are set. Empty
// pieces are skipped.
LayerMask Loader::Impl::maskOf(const json& v, const Where& w, const std::string& field) {
    LayerMask m;
    if (v.is_number_integer()) { m.bits = v.get<uint32_t>(); return m; }
    if (!v.is_string()) w.fail(field, "expected layer names separated by commas, or a number");
    std::stringstream ss(v.get<std::string>());
    for (std::string n; std::getline(ss, n, ',');) {
        n.erase(0, n.find_first_not_of(' '));
        n.erase(n.find_last_not_of(' ') + 1);
        if (!n.empty()) m.bits |= 1u << layerOf(n, w, field);
    }
    return m;
}

// Converts one JSON value to the kind the behaviour declared. An empty tiledType means the value
// comes from a template file and its JSON type alone decides; otherwise the property type from
// Tiled is compared as well. Object references come back unresolved, for checkRefs to look up once
// the tree is complete.
FieldValue Loader::Impl::fieldValue(const Fields::Field& f, const json& v, const std::string& tiledType, const Where& w,
                      const std::string& shown) {
    using K = Fields::Kind;
    auto wrong = [&](const char* expected) -> FieldValue { w.fail(shown, std::string("expected ") + expected); };
    bool tiled = !tiledType.empty();
    switch (f.kind) {
        case K::Int:
            if (!v.is_number_integer() || (tiled && tiledType != "int")) return wrong("an int");
            return v.get<int64_t>();
        case K::Float:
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
            // Only the stem counts: "../templates/Coin.json" and "Coin" both give Coin. An empty
            // value becomes a null TemplateRef, which requireRefs treats as not set.
            std::string name = fs::path(v.get<std::string>()).stem().string();
            if (name.empty()) return TemplateRef{};
            try {
                return L.loadTemplate(name);
            } catch (const LoadError& e) {
                // Adds the field that named the template to the error. As fail does not return,
                // control cannot run on into the Object case.
                w.fail(shown, std::string("template \"") + name + "\" does not load: " + e.what());
            }
        }
        case K::Object:
        case K::Component: {
            RefValue r;
            if (v.is_null()) return r;
            if (tiled && tiledType == "object") r.id = v.get<int>();
            else if (v.is_string() && (!tiled || tiledType == "string")) r.path = v.get<std::string>();
            else return wrong("an object");
            return r;
        }
    }
    return wrong("a value");
}

// Makes a behaviour merely to have it describe its fields into f. Callers hold on to the returned
// object while they use f.
std::unique_ptr<Behaviour> Loader::Impl::instance(const std::string& cls, Fields& f, const Where& w) {
    auto b = L.registry_.make(cls);
    if (!b) w.fail("behaviours", "unknown behaviour \"" + cls + "\"");
    b->describe(f);
    return b;
}

// Builds one object and, by recursion, its children. Object references are stored as written,
// since their targets may not be parsed yet and the definitions still move into their parents'
// vectors. JSON type errors are left to loadTemplate, which turns them into a LoadError.
ObjectDef Loader::Impl::parseObject(const json& j, const std::string& file) {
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
    // Negative scales are allowed, so the size is compared without its sign. The error text spells
    // out 1000 and has to be changed together with kMaxScale.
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
            // Made even when no fields are given, so an unknown class is refused here and later
            // passes can call make without a check.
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

// A required reference counts as missing if it has no setting at all or an empty one. checkRefs
// calls this for scenes alone: a template may leave the field open for a Tiled property to fill
// in.
void Loader::Impl::requireRefs(const ObjectDef& d, const BehaviourDef& bd, const Fields& f) {
    for (const Fields::Field& field : f.fields()) {
        using K = Fields::Kind;
        if (field.kind != K::Object && field.kind != K::Component && field.kind != K::Template) continue;
        bool set = false;
        for (const FieldSetting& s : bd.fields) {
            if (s.name != field.name) continue;
            if (auto* r = std::get_if<RefValue>(&s.value)) set = !r->empty();
            else if (auto* t = std::get_if<TemplateRef>(&s.value)) set = *t != nullptr;
        }
        if (!set && !field.optional)
            whereOf(d).fail(field.name, "not set, and " + bd.className + " needs it");
    }
}

// Resolves the object references below root and checks the methods and children that buttons and
// animators name. For a template both scene and ids are null. A copy placed in a scene passes
// through again with both set, which turns the targets it copied from the template to its own
// objects.
void Loader::Impl::checkRefs(ObjectDef& root, const std::vector<ObjectDef>* scene, const std::map<int, const ObjectDef*>* ids) {
    auto resolve = [&](RefValue& r, const std::string& what, const ObjectDef& holder, const std::string& field) {
        Where w = whereOf(holder);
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
            // Paths without a leading slash start at the root of the tree, not at the object that
            // holds the field; "." is the root itself.
            t = r.path == "." ? &root : findPath(root.children, r.path);
            if (!t) w.fail(field, "refers to no object \"" + r.path + "\" inside " + root.name);
        }
        if (!what.empty() && !defHas(*t, what)) w.fail(field, "object \"" + t->name + "\" has no " + what);
        // A plain pointer into the tree, so the vectors of objects and children must not grow or
        // be copied afterwards.
        r.target = t;
    };
    std::vector<ObjectDef*> stack{&root};
    while (!stack.empty()) {
        ObjectDef* d = stack.back();
        stack.pop_back();
        for (auto& bd : d->behaviours) {
            Fields f;
            auto keep = L.registry_.make(bd.className);
            keep->describe(f);
            for (auto& fs : bd.fields) {
                const Fields::Field* field = f.find(fs.name);
                if (auto* r = std::get_if<RefValue>(&fs.value))
                    resolve(*r, field->kind == Fields::Kind::Component ? field->what : "", *d, bd.className + "." + fs.name);
            }
            if (scene) requireRefs(*d, bd, f);
        }
        if (d->hud && d->hud->button && !d->hud->button->method.empty()) {
            resolve(d->clickTarget, "", *d, "hud.button.target");
            // Without a target the method is looked up on the root. A target that is still null is
            // a scene path in a template, and its method is checked when the placed copy comes
            // through.
            const ObjectDef* t = d->clickTarget.empty() ? &root : d->clickTarget.target;
            if (t && !defHasMethod(L.registry_, *t, d->hud->button->method))
                whereOf(*d).fail("hud.button.method",
                                                     "no behaviour of \"" + t->name + "\" has a method \"" + d->hud->button->method + "\"");
        }
        if (d->animator)
            for (auto& [cn, clip] : d->animator->clips) {
                for (auto& e : clip.events)
                    if (!defHasMethod(L.registry_, *d, e.method))
                        whereOf(*d).fail("animator", "clip \"" + cn + "\" calls \"" + e.method +
                                                                              "\", which no behaviour of the object has");
                for (auto& t : clip.tracks)
                    if (!findPath(d->children, t.child))
                        whereOf(*d).fail("animator", "clip \"" + cn + "\" shows child \"" + t.child +
                                                                              "\", which the object does not have");
            }
        for (auto& c : d->children) stack.push_back(&c);
    }
}

// Scales multiply down the tree, axis by axis: a child scaled by 3 under a parent scaled by 2 is
// checked at 6. A shape can thus pass at one scale and fail at another, which is why placed copies
// are checked again.
void Loader::Impl::checkShapes(const ObjectDef& d, Vec3 parentScale) {
    Vec3 scale{parentScale.x * d.scale.x, parentScale.y * d.scale.y, parentScale.z * d.scale.z};
    for (std::size_t i = 0; i < d.colliders.size(); ++i)
        if (std::string why = Physics::shapeProblem(d.colliders[i], scale); !why.empty())
            whereOf(d).fail("colliders", "collider " + std::to_string(i + 1) + " " + why);
    for (auto& c : d.children) checkShapes(c, scale);
}

Loader::Loader(std::string assetDir, const Registry& registry, Physics& physics)
    : assetDir_(std::move(assetDir)), registry_(registry), physics_(physics) {}

Loader::~Loader() = default;

// Looks at the object's own behaviours, not at its children. Each class is instantiated to read
// its methods, and a class the registry does not know is passed over.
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

// Returns the shared template from the cache, or reads and checks it first. Every user gets the
// same object, so whoever wants to change it has to copy it, as tiledObject does.
TemplateRef Loader::loadTemplate(const std::string& name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    std::string shown = "templates/" + name + ".json";
    checkName(name, shown);
    // If A names B and B names A, A is still in loading_ when B asks for it, which ends the circle
    // here.
    if (loading_.count(name)) throw LoadError(shown + ": refers to itself");
    if (loading_.size() >= kMaxTemplateDepth)
        throw LoadError(shown + ": templates naming templates (fields, leaves) nest more than " + std::to_string(kMaxTemplateDepth) +
                        " deep");
    loading_.insert(name);
    // Takes the name out again on every way out, exceptions included. Otherwise a template that
    // failed once would be reported as referring to itself on the next try.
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
    if (t->root.name.empty()) t->root.name = name;
    t->root.templateName = name;
    auto [objects, behaviours] = census(t->root);
    if (objects > kMaxTemplateObjects)
        Where{shown, t->root.name, 0, ""}.fail("children", std::to_string(objects) + " objects in one template; at most " +
                                                             std::to_string(kMaxTemplateObjects));
    if (behaviours > kMaxTemplateBehaviours)
        Where{shown, t->root.name, 0, ""}.fail("behaviours", std::to_string(behaviours) + " behaviours in one template; at most " +
                                                               std::to_string(kMaxTemplateBehaviours));
    // Without a scene, ids are refused and paths starting with a slash wait for the placed copy.
    impl.checkRefs(t->root, nullptr, nullptr);
    Impl::checkShapes(t->root, {1, 1, 1});
    // Stored only after the checks have passed, so a broken template is read anew on each request.
    templates_[name] = t;
    return t;
}

}  // namespace engine
