/*
 * Gives behaviours, through one engine object, their scenes, spawned copies, timed work and
 * destruction. Scenes and spawned templates take the same path: definitions become objects, the
 * objects join the scene list, then references, bodies and onLoad hooks follow in that order.
 * Sequences and delayed calls wait in lists keyed by scaled game time in microseconds, and runDue
 * works through the ones that are due. Hooks may change these lists while they are being worked
 * through, so loops take copies and look entries up again by their order number. Ordinary
 * destruction is only queued, while destroyNow takes an object out of every list at once.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/ads/Ads.h"
#include "engine/animation/Animator.h"
#include "engine/render/Hud.h"
#include "engine/loading/Loader.h"
#include "engine/core/Registry.h"

namespace engine {

// ---- Behaviour ----

void Behaviour::start(Sequence s) { engine().startSequence(*this, std::move(s)); }
void Behaviour::invoke(const std::string& m, double delay) { engine().invoke(*this, m, delay, 0); }
void Behaviour::invokeRepeating(const std::string& m, double delay, double period) { engine().invoke(*this, m, delay, period); }
void Behaviour::cancelInvoke(const std::string& m) { engine().cancelInvoke(*this, m); }
bool Behaviour::hasMethod(const std::string& m) const {
    return std::any_of(methods_.begin(), methods_.end(), [&](const Method& x) { return x.name == m; });
}
// Moves the shared change counter on, which marks the frame's cached object lists as out of date.
void Behaviour::hooksChanged() { ++engine().changes_; }
// Runs the first method registered under this name. The result tells only that the method exists:
// it is true even when the guard ended the method early over a missing object.
bool Behaviour::call(const std::string& m) {
    for (auto& x : methods_)
        if (x.name == m) {
            engine().guard(*this, m.c_str(), x.fn);
            return true;
        }
    return false;
}

// ---- Engine ----

void Engine::reportMissing(Behaviour& b, const char* hook) {
    if (b.reportedMissing_) return;  // once per behaviour, not once per frame
    b.reportedMissing_ = true;
    log().warning(std::string(b.className()) + " of \"" + b.object().name + "\" in " + hook +
                  ": uses an object that is not there");
}

// The loader is declared before physics_ but needs a reference to it, so it is made in the body,
// once every member exists. Preferences must be read before they are applied to the input.
Engine::Engine(const Registry& registry, Options options)
    : registry_(registry),
      options_(std::move(options)),
      physics_(std::make_unique<Physics>()),
      random_(options_.seed),
      storage_(options_.dataDir) {
    loader_ = std::make_unique<Loader>(options_.assetDir, registry_, *physics_);
    loadProject();
    prefs_ = Preferences::read(storage_);
    applyPreferences();
}

Engine::~Engine() {
    // Suspended coroutines belong to running_ and are not freed by dropping their handles, so each
    // one is destroyed by hand.
    for (auto& r : running_) r.handle.destroy();
    running_.clear();
    // Bodies go before the physics world does.
    for (auto& o : objects_) physics_->remove(*o);
    objects_.clear();
}

// If the project cannot be read, the error is logged and the sorting layers keep their initial
// single entry "Default".
void Engine::loadProject() {
    try {
        sortingLayers_ = loader_->loadProject();
    } catch (const LoadError& e) {
        log_.error(e.what());
    }
}

Ads& Engine::ads() {
    if (!ads_) ads_ = makeStandInAds(*this);
    return *ads_;
}
void Engine::setAds(std::unique_ptr<Ads> ads) { ads_ = std::move(ads); }

// ---- building ----

namespace {
// Ties a new object to its definition for the steps after construction. `def` is a plain pointer,
// so the definition must outlive the list; templateRoot is where the object's relative references
// start.
struct Built {
    Object* obj;
    const ObjectDef* def;
    Object* templateRoot;
};
}  // namespace

// Builds one object and, by recursion, its children, without running any hook but describe().
// Parents are listed before their children: A with children B and D, where B has a child C, gives
// A, B, C, D. The caller adds `into` to the scene.
static std::shared_ptr<Object> instantiate(Engine& e, const ObjectDef& d, Object* parent, Object* tmplRoot,
                                           std::vector<std::shared_ptr<Object>>& into, std::vector<Built>& built,
                                           const Registry& reg, Log& log) {
    auto o = std::make_shared<Object>(e);
    o->name = d.name;
    o->tag = d.tag;
    o->layer = d.layer;
    o->id = d.id;
    o->setActive(d.active);
    o->localPosition = d.position;
    o->localRotation = d.rotation;
    o->localScale = d.scale;
    if (parent) o->setParent(parent);
    if (d.sprite) o->sprite = std::make_unique<Sprite>(*d.sprite);
    if (d.text) {
        o->text = std::make_unique<TextMesh>(*d.text);
        o->text->sortingLayerId = e.sortingLayerId(d.text->sortingLayer);
    }
    if (d.camera) o->camera = std::make_unique<Camera>(*d.camera);
    if (d.audio) o->audio = std::make_unique<AudioSource>(*d.audio);
    if (d.body) o->body = std::make_unique<Body>(*d.body);
    for (auto& c : d.colliders) o->colliders.push_back(std::make_unique<Collider>(c));
    for (auto& c : o->colliders) c->owner = o.get();
    if (d.animator) o->animator = std::make_unique<Animator>(d.animator, log);
    if (d.hud) o->hud = std::make_unique<HudElement>(*d.hud);
    if (d.control) o->control = std::make_unique<VirtualControl>(*d.control);
    o->limitX = d.limitX;
    o->leaves = d.leaves;
    if (d.tiles) o->tiles = std::make_unique<TileLayer>(*d.tiles);
    // The topmost object of the group is its own root, and everything below it inherits that root.
    Object* root = tmplRoot ? tmplRoot : o.get();
    into.push_back(o);
    built.push_back({o.get(), &d, root});
    // Behaviours are added in definition order, because applyFields later pairs the two lists by
    // index.
    for (auto& bd : d.behaviours) {
        auto b = reg.make(bd.className);
        e.addBehaviour(*o, std::move(b));
    }
    for (auto& c : d.children) instantiate(e, c, o.get(), root, into, built, reg, log);
    return o;
}

// The owner is set before describe() runs. Only the methods are kept here; field values are filled
// in by applyFields, and onLoad is left to joinGroup or activate.
Behaviour* Engine::addBehaviour(Object& o, std::unique_ptr<Behaviour> b) {
    b->object_ = &o;
    Fields f;
    b->describe(f);
    for (auto& m : f.methods()) b->methods_.push_back({m.name, std::move(m.fn)});
    o.behaviours.push_back(std::move(b));
    ++changes_;
    return o.behaviours.back().get();
}

namespace {
// Follows child names from `from`. Empty parts are skipped, so "A//B" equals "A/B" and an empty
// path gives the start itself; the first name not found ends the walk with null.
Object* descend(Object* from, const std::string& path) {
    std::stringstream ss(path);
    Object* at = from;
    for (std::string p; at && std::getline(ss, p, '/');)
        if (!p.empty()) at = at->findChild(p);
    return at;
}
}  // namespace

// For "Root/Child" each root named "Root" is tried in scene order until one has the child, so an
// earlier root of the same name does not hide a later match. A leading slash limits the search to
// roots.
Object* Engine::find(const std::string& path) const {
    if (path.empty()) return nullptr;
    std::string p = path[0] == '/' ? path.substr(1) : path;
    auto slash = p.find('/');
    std::string first = p.substr(0, slash);
    for (auto& o : objects_) {
        if (o->destroyed || o->parent() || o->name != first) continue;
        if (slash == std::string::npos) return o.get();
        if (Object* hit = descend(o.get(), p.substr(slash + 1))) return hit;
    }
    // A bare name that no root bears may still match an object at any depth, the first in scene
    // order.
    if (path.find('/') == std::string::npos)
        for (auto& o : objects_)
            if (!o->destroyed && o->name == path) return o.get();
    return nullptr;
}

// Writes the scene's values straight into the behaviours' members, through the pointers that a
// second describe() call hands out. It must run after the whole group is built, since a reference
// may point to an object later in the list.
static void applyFields(Engine& e, const std::vector<Built>& built, const std::map<int, Object*>& ids) {
    auto resolve = [&](const RefValue& r, Object* root) -> Object* {
        if (r.empty()) return nullptr;
        if (r.id) {
            // A numeric id wins over a path. Spawned copies come with an empty id map, so there a
            // reference by id finds nothing.
            auto it = ids.find(r.id);
            return it == ids.end() ? nullptr : it->second;
        }
        // "." is the root of the group, a leading slash searches the whole scene, and other paths
        // start at the group's root, not at the object that holds the reference.
        if (r.path == ".") return root;
        if (r.path[0] == '/') return e.find(r.path);
        return descend(root, r.path);
    };
    for (auto& b : built) {
        for (size_t i = 0; i < b.def->behaviours.size(); ++i) {
            auto& bd = b.def->behaviours[i];
            Behaviour& beh = *b.obj->behaviours[i];
            Fields f;
            beh.describe(f);
            for (auto& fs : bd.fields) {
                const Fields::Field* fd = f.find(fs.name);
                // A value for a field the behaviour does not declare is passed over without a
                // message.
                if (!fd) continue;
                using K = Fields::Kind;
                const FieldValue& v = fs.value;
                // The declared kind decides how the value is read. std::get throws
                // std::bad_variant_access when the stored type differs, so both must agree; only
                // Float takes two types, since a whole number such as 2 is stored as an integer.
                switch (fd->kind) {
                    case K::Int: *static_cast<int*>(fd->ptr) = static_cast<int>(std::get<int64_t>(v)); break;
                    case K::Float:
                        *static_cast<float*>(fd->ptr) =
                            std::holds_alternative<double>(v) ? static_cast<float>(std::get<double>(v)) : static_cast<float>(std::get<int64_t>(v));
                        break;
                    case K::Bool: *static_cast<bool*>(fd->ptr) = std::get<bool>(v); break;
                    case K::String: *static_cast<std::string*>(fd->ptr) = std::get<std::string>(v); break;
                    case K::Color: *static_cast<Color*>(fd->ptr) = std::get<Color>(v); break;
                    case K::LayerMask: *static_cast<LayerMask*>(fd->ptr) = std::get<LayerMask>(v); break;
                    case K::Template: *static_cast<TemplateRef*>(fd->ptr) = std::get<TemplateRef>(v); break;
                    case K::Object: {
                        auto& r = std::get<RefValue>(v);
                        Object* t = resolve(r, b.templateRoot);
                        if (!t && !r.empty()) e.log().warning(b.obj->name + ": " + bd.className + "." + fs.name + " refers to no object \"" + r.path + "\"");
                        *static_cast<ObjectRef*>(fd->ptr) = ObjectRef(t);
                        break;
                    }
                    case K::Component: {
                        auto& r = std::get<RefValue>(v);
                        Object* t = resolve(r, b.templateRoot);
                        // The setter is called for a null target too. The warning covers both a
                        // reference that finds no object and a target the setter turns down.
                        if (!fd->setComponent(t) || (!t && !r.empty()))
                            e.log().warning(b.obj->name + ": " + bd.className + "." + fs.name + " refers to no " + fd->what);
                        break;
                    }
                }
            }
        }
        // A button with a method calls it on its click target, or on the group's root if none is
        // given. A button's key counts only when it has no method.
        if (b.obj->hud && b.obj->hud->button && !b.obj->hud->button->method.empty()) {
            Object* t = b.def->clickTarget.empty() ? b.templateRoot : resolve(b.def->clickTarget, b.templateRoot);
            // The closure holds an ObjectRef and asks it again at each click, so a target that is
            // gone makes the click do nothing.
            ObjectRef target(t);
            std::string method = b.obj->hud->button->method;
            b.obj->hud->button->target = target;
            b.obj->hud->button->action = [&e, target, method] {
                if (Object* o = target.get()) e.callOn(*o, method);
            };
        } else if (b.obj->hud && b.obj->hud->button && !b.obj->hud->button->key.empty()) {
            std::string key = b.obj->hud->button->key;
            b.obj->hud->button->action = [&e, key] { e.input().tapKey(key); };
        }
        if (b.obj->hud && b.obj->hud->toggle && b.obj->hud->toggle->mutes && e.startMuted()) b.obj->hud->toggle->isOn = true;
    }
}

// Fields, then bodies, then onLoad: every object of a scene or a spawned copy
// has its references and its body before any of their onLoad hooks runs.
static void joinGroup(Engine& e, Physics& physics, const std::vector<Built>& built, const std::map<int, Object*>& ids) {
    // References are resolved through the engine's own search for paths with a leading slash, so
    // the group must already be in objects_.
    applyFields(e, built, ids);
    for (auto& b : built) physics.add(*b.obj);
    for (auto& b : built) {
        if (b.obj->audio && b.obj->audio->playOnLoad) b.obj->audio->play();
        for (auto& beh : b.obj->behaviours) e.guard(*beh, "onLoad", [&] { beh->onLoad(); });
    }
    // Lifetimes come last: as the first destroy request stands, one made in onLoad takes
    // precedence over the definition's lifetime.
    for (auto& b : built)
        if (b.def->lifetime > 0) e.destroy(b.obj, b.def->lifetime);
}

// Handles this one object, not its children, and sets no fields. Its body, sound and behaviours
// must be in place before the call.
void Engine::activate(Object& o) {
    physics_->add(o);
    if (o.audio && o.audio->playOnLoad) o.audio->play();
    for (auto& b : o.behaviours) guard(*b, "onLoad", [&] { b->onLoad(); });
}

void Engine::build(const SceneDef& def) {
    physics_->setGravity(def.gravity);
    std::vector<Built> built;
    std::vector<std::shared_ptr<Object>> fresh;
    for (auto& d : def.objects) instantiate(*this, d, nullptr, nullptr, fresh, built, registry_, log_);
    // Added before joinGroup, so that references and onLoad hooks can find the new objects.
    // Objects kept from the previous scene stay ahead of them in scene order.
    objects_.insert(objects_.end(), fresh.begin(), fresh.end());
    ++changes_;
    // An id of 0 means none. If two objects share an id, the later one gets the references.
    std::map<int, Object*> ids;
    for (auto& b : built)
        if (b.obj->id) ids[b.obj->id] = b.obj;
    joinGroup(*this, *physics_, built, ids);
}

// The new object is listed at once but has no body in physics and has had no onLoad; activate()
// does both once its parts are added.
Object* Engine::createObject(const std::string& name, Object* parent) {
    auto o = std::make_shared<Object>(*this);
    o->name = name;
    if (parent) o->setParent(parent);
    objects_.push_back(o);
    ++changes_;
    return o.get();
}

// The null returned on failure can go straight to spawn(), which then does nothing and returns
// null.
TemplateRef Engine::loadTemplate(const std::string& name, std::string* error) {
    try {
        return loader_->loadTemplate(name);
    } catch (const LoadError& e) {
        if (error) *error = e.what();
        log_.error(e.what());
        return nullptr;
    }
}

Object* Engine::spawn(const TemplateRef& t, Vec3 position, std::optional<Vec3> rotation) {
    if (!t) return nullptr;
    std::vector<Built> built;
    std::vector<std::shared_ptr<Object>> fresh;
    // A copy, so that the placement does not change the shared template. It has to live until
    // joinGroup returns, because the build list points into it.
    ObjectDef root = t->root;
    root.position = position;
    if (rotation) root.rotation = *rotation;
    auto rootObj = instantiate(*this, root, nullptr, nullptr, fresh, built, registry_, log_);
    objects_.insert(objects_.end(), fresh.begin(), fresh.end());
    ++changes_;
    joinGroup(*this, *physics_, built, {});
    return rootObj.get();
}

// ---- scene loads ----

void Engine::loadScene(const std::string& name) { pendingScene_ = name; }

bool Engine::loadSceneNow(const std::string& name, std::string* error) {
    return loadSceneFromFile(options_.assetDir + "/scenes/" + name + ".tmj", error);
}

bool Engine::loadSceneFromFile(const std::string& path, std::string* error) {
    SceneDef def;
    try {
        // "assets/scenes/cave.tmj" gives "cave". Without a slash, npos + 1 wraps to 0 and the
        // whole path is taken as the file name.
        std::string name = path.substr(path.find_last_of('/') + 1);
        name = name.substr(0, name.find_last_of('.'));
        def = loader_->parseSceneFile(path, name);
    } catch (const LoadError& e) {
        if (error) *error = e.what();
        log_.error(e.what());
        return false;
    }
    // Reached only after the file has been parsed, which is why a failed load leaves the current
    // scene untouched.
    clearScene();
    sceneName_ = def.name;
    ++sceneLoads_;
    build(def);
    return true;
}

void Engine::clearScene() {
    // Roots are collected first, because destroyNow erases from objects_ and would upset a loop
    // over it. Children share the fate of their root.
    std::vector<Object*> doomed;
    for (auto& o : objects_)
        if (!o->parent() && !o->keepOnLoad) doomed.push_back(o.get());
    for (Object* o : doomed) destroyNow(o);
}

void Engine::keepOnLoad(Object* o) {
    // clearScene looks at the mark on roots only, so it is set on the topmost parent and the whole
    // tree stays.
    if (!o) return;
    while (o->parent()) o = o->parent();
    o->keepOnLoad = true;
}

// ---- destruction ----

void Engine::destroy(Object* o, double delay) {
    if (!o) return;
    // This holds for a sooner request too: after destroy(o, 5), a plain destroy(o) is ignored and
    // the object still goes after 5 seconds.
    if (o->destroyAsked_) return;  // the first request stands
    o->destroyAsked_ = true;
    if (delay <= 0) {
        destroyNowList_.push_back({ObjectRef(o), -1, destroyAsks_++});
        return;
    }
    destroyLater_.push_back({ObjectRef(o), timeMicros_ + micros(delay), destroyAsks_++});
    // The standard heap keeps the largest entry on top; std::greater turns it round so the soonest
    // is there, and equal times go by the order asked.
    std::push_heap(destroyLater_.begin(), destroyLater_.end(), std::greater<>());
}

void Engine::dropFrom(Object* o) {
    // The handle is emptied after its coroutine is freed, and the erase below picks out the
    // entries by that empty handle.
    for (auto& r : running_)
        if (r.owner.get() == o) r.handle.destroy(), r.handle = {};
    running_.erase(std::remove_if(running_.begin(), running_.end(), [](const Running& r) { return !r.handle; }), running_.end());
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.owner.get() == o; }), calls_.end());
}

void Engine::destroyNow(Object* o) {
    // A copy of the child list, since each child detaches itself from this parent while the loop
    // runs.
    std::vector<Object*> kids = o->children();
    for (Object* c : kids) destroyNow(c);
    o->destroyed = true;
    dropFrom(o);
    physics_->remove(*o);
    if (o->audio && audioOut_) audioOut_->stopped(*o->audio);
    o->setParent(nullptr);
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == o; });
    // Comes after all other uses of the object: this may drop the last reference to it, so `o`
    // must not be used from here on.
    if (it != objects_.end()) objects_.erase(it);
    ++changes_;
}

// ---- sequences and calls ----

void Engine::startSequence(Behaviour& owner, Sequence s) {
    // From here the coroutine belongs to this function. Each way out either destroys it or hands
    // it to running_.
    Sequence::Handle h = s.release();
    try {
        h.resume();
    } catch (...) {  // ended by a failing step: the starting hook reports it
        h.destroy();
        throw;
    }
    if (h.done()) {
        h.destroy();
        return;
    }
    // Only a sequence that has reached a wait gets here. With a wait of zero it is due as soon as
    // runDue next looks, which can be in the same frame.
    running_.push_back({ObjectRef(&owner.object()), &owner, h, timeMicros_ + h.promise().waitMicros, order_++});
}

void Engine::invoke(Behaviour& owner, const std::string& method, double delay, double period) {
    // An unknown name is reported when the call is asked for, not when it would fall due.
    if (!owner.hasMethod(method)) {
        log_.error(std::string(owner.className()) + " has no method \"" + method + "\" to call");
        return;
    }
    // At 1 s, a delay of 2 gives a due time of 3000000. A period of zero or less makes a single
    // call.
    calls_.push_back({ObjectRef(&owner.object()), &owner, method, timeMicros_ + micros(delay), period > 0 ? micros(period) : 0, order_++});
}

void Engine::cancelInvoke(Behaviour& owner, const std::string& method) {
    // Removes single and repeating calls alike, but only this behaviour's; the same method name on
    // another behaviour stays queued.
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.behaviour == &owner && c.method == method; }),
                 calls_.end());
}

bool Engine::callOn(Object& o, const std::string& method) {
    bool any = false;
    // The call stands left of ||, so it runs for every behaviour. The other way round, the first
    // success would skip the rest.
    for (auto& b : o.behaviours) any = b->call(method) || any;
    return any;
}

void Engine::runDue() {
    // Sequences whose wait has ended, earliest first; ones that wait again go on next frame.
    std::vector<Running> due;
    for (auto& r : running_)
        if (r.wakeAt <= timeMicros_) due.push_back(r);
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.wakeAt != b.wakeAt ? a.wakeAt < b.wakeAt : a.order < b.order; });
    for (auto& d : due) {
        // Looked up by its unique order number, since earlier resumes may have moved or removed
        // entries.
        auto it = std::find_if(running_.begin(), running_.end(), [&](auto& r) { return r.order == d.order; });
        if (it == running_.end()) continue;  // its object went meanwhile
        Object* owner = it->owner.get();
        if (!owner || owner->destroyed) continue;
        Sequence::Handle h = it->handle;
        // An exception that leaves a coroutine puts it at its final suspend point, so done() is
        // then true and the failed sequence is freed below.
        guard(*it->behaviour, "a timed sequence", [&] { h.resume(); });
        // The resumed step may have started sequences or removed objects, so the old iterator can
        // no longer be used. If the entry is gone, its coroutine has been destroyed and `h` must
        // not be touched.
        it = std::find_if(running_.begin(), running_.end(), [&](auto& r) { return r.order == d.order; });
        if (it == running_.end()) continue;
        if (h.done()) {
            h.destroy();
            running_.erase(it);
        } else {
            // The new wait counts from now, not from the old wake time: due at 100000, resumed at
            // 110000, a wait of 50000 ends at 160000.
            it->wakeAt = timeMicros_ + h.promise().waitMicros;
            if (it->wakeAt <= timeMicros_) it->wakeAt = timeMicros_ + 1;  // a zero wait yields one frame
        }
    }
    std::vector<Call> dueCalls;
    // Gathered after the sequences have run, so a call they queue with no delay still runs in this
    // pass. One queued by another call waits for the next pass.
    for (auto& c : calls_)
        if (c.dueAt <= timeMicros_) dueCalls.push_back(c);
    std::sort(dueCalls.begin(), dueCalls.end(), [](auto& a, auto& b) { return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.order < b.order; });
    for (auto& d : dueCalls) {
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](auto& c) { return c.order == d.order; });
        // A call cancelled by an earlier one in this pass is no longer found and does not run.
        if (it == calls_.end()) continue;
        Object* owner = it->owner.get();
        if (!owner || owner->destroyed) continue;
        // Rescheduled or removed before it runs, so the method can cancel its own repetition. The
        // period is added to the old due time and a call runs once per pass: due at 1000000 with
        // period 10000 at time 1050000, it runs once and is due again at 1010000, so it catches up
        // over later passes.
        if (it->period > 0) it->dueAt += it->period;
        else calls_.erase(it);
        // Uses the copy, because `it` may have been erased just above.
        d.behaviour->call(d.method);
    }
}

// ---- services ----

Object* Engine::findWithTag(const std::string& tag) const {
    // Hidden objects count as well; with several matches the first in scene order is returned.
    for (auto& o : objects_)
        if (!o->destroyed && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<Object*> Engine::findAllWithTag(const std::string& tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (!o->destroyed && o->tag == tag) out.push_back(o.get());
    return out;
}

Object* Engine::mainCamera() const {
    Object* first = nullptr;
    for (auto& o : objects_) {
        if (!o->camera || o->destroyed) continue;
        // A camera tagged "MainCamera" wins wherever it stands in the list; otherwise the first
        // camera in scene order serves.
        if (o->tag == "MainCamera") return o.get();
        if (!first) first = o.get();
    }
    return first;
}

int Engine::sortingLayerId(const std::string& name) const {
    auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
    return it == sortingLayers_.end() ? -1 : int(it - sortingLayers_.begin());
}

std::string Engine::sortingLayerName(int id) const {
    return id >= 0 && id < int(sortingLayers_.size()) ? sortingLayers_[size_t(id)] : std::string();
}

Projection Engine::projection() const {
    Projection p;
    p.screenWidth = screenW_;
    p.screenHeight = screenH_;
    // Without a camera the projection keeps its default position and size, and only the screen
    // size is set.
    if (Object* cam = mainCamera()) {
        p.cameraPosition = cam->position();
        p.orthographicSize = cam->camera->orthographicSize;
    }
    return p;
}

void Engine::requestDisplay(int width, int height, bool fullscreen) {
    display_.width = width;
    display_.height = height;
    display_.fullscreen = fullscreen;
    // Counts repeats too, so asking again for the same size can still be told from no new request.
    ++display_.count;
}

void Engine::quit() {
    // Repeated calls write the progress only once, until cancelQuit() clears the flag.
    if (!quit_) flush();
    quit_ = true;
}

void Engine::focusLost() {
    flush();
    pauseAsked_ = true;
}

void Engine::flush() {
    for (auto& f : flushHooks_) f();
}

TraceRow Engine::traceRow() const {
    TraceRow row;
    row.add("scene", sceneName_);
    // A digest of every object's transform and visibility: equal digests on two
    // runs mean the runs went the same way.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](const void* p, size_t n) {
        // Each byte is mixed in and then multiplied, so order matters: the same objects listed
        // differently give another digest. Raw bytes are compared, so 0.0 and -0.0 differ as well.
        for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
    };
    for (auto& o : objects_) {
        // The position is the one position() works out, while rotation and scale are the object's
        // local values.
        Vec3 pos = o->position(), rot = o->localRotation, sc = o->localScale;
        mix(&pos, sizeof pos);
        mix(&rot, sizeof rot);
        mix(&sc, sizeof sc);
        bool on = o->activeSelf();
        mix(&on, 1);
    }
    row.add("objects", static_cast<int64_t>(objects_.size()));
    // Written as text, because the unsigned 64-bit value may not fit the row's signed integer
    // type.
    row.add("digest", std::to_string(h));
    if (Object* f = focused()) row.add("focus", f->name);
    // Hooks run last, in the order they were added, so their keys follow the engine's own.
    for (auto& h : traceHooks_) h(row);
    return row;
}

}  // namespace engine
