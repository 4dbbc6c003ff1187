// The frame: input, timed calls, the physics steps with their contacts, the
// behaviours' hooks and the animators, in the order core/Behaviour.h gives,
// each phase walking only the objects it concerns.
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/Ads.h"
#include "engine/animation/Animator.h"
#include "engine/render/Hud.h"

namespace engine {

namespace {
// 20 ms of scaled time per step, so fifty steps per game second; time short of a whole step waits
// in physicsAccum_ for a later frame.
constexpr int64_t kStepMicros = 20000;
constexpr int kMaxStepsPerFrame = 5;  // a stall never floods the physics
}  // namespace

// Two counters guard the cache: changes_ for the objects and the physics' own for the bodies,
// since body->b2 decides who is in the bodies list. Object::setActive moves neither, so hidden
// objects stay listed and the phases test activeInHierarchy() themselves.
void Engine::refreshLists() {
    if (listsAt_ == changes_ && bodiesAt_ == physics_->changes()) return;
    listsAt_ = changes_;
    bodiesAt_ = physics_->changes();
    // Filled again in place: no list is being walked here, and the lists keep
    // their room, so a spawn or a removal costs no allocations.
    Lists& l = lists_;
    for (auto* v : {&l.starting, &l.updating, &l.lateUpdating, &l.animated, &l.bodies, &l.limited}) v->clear();
    for (auto& p : objects_) {
        Object* o = p.get();
        // One matching behaviour is enough to list the object, and it is listed once; the walks
        // therefore check the flag of each behaviour again.
        bool starts = false, updates = false, lates = false;
        for (auto& b : o->behaviours) {
            starts = starts || !b->started_;
            updates = updates || b->updates_;
            lates = lates || b->lateUpdates_;
        }
        if (starts) l.starting.push_back(o);
        if (updates) l.updating.push_back(o);
        if (lates) l.lateUpdating.push_back(o);
        if (o->animator) l.animated.push_back(o);
        if (o->body && o->body->b2) l.bodies.push_back(o);
        if (o->limitX) l.limited.push_back(o);
    }
}

// The reference is to a cache that a later call may refill, so don't hold it across changes to the
// scene. Hidden elements are included.
const std::vector<Object*>& Engine::hudObjects() {
    if (hudsAt_ == changes_) return huds_;
    hudsAt_ = changes_;
    huds_.clear();
    for (auto& o : objects_)
        if (o->hud) huds_.push_back(o.get());
    return huds_;
}

// A copy, so a caller can walk it while objects_ changes; the pointers are plain and do not notice
// a destroyed object.
std::vector<Object*> Engine::liveObjects() const {
    std::vector<Object*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_) out.push_back(o.get());
    return out;
}

// False only when controls of that name exist and all are hidden. With one hidden and one shown it
// is true, and a name without an on-screen control is usable too.
bool Engine::buttonUsable(const std::string& name) const {
    bool any = false;
    for (auto& o : objects_)
        if (o->control && o->control->name == name) {
            if (o->activeInHierarchy()) return true;
            any = true;
        }
    return !any;
}

// The first active match in scene order that has a toggle or a button takes the click. With a
// cover, a match outside the cover's subtree ends the search without the warning.
void Engine::clickHud(const std::string& name, const Object* cover) {
    auto under = [cover](const Object* o) {
        for (; o; o = o->parent())
            if (o == cover) return true;
        return false;
    };
    for (auto& o : liveObjects()) {
        if (o->name != name || !o->hud || !o->activeInHierarchy()) continue;
        if (cover && !under(o)) return;  // behind a full-screen advert
        if (o->hud->toggle || o->hud->button) return clickHud(*o);
    }
    log_.warning("no HUD button \"" + name + "\" to click in " + sceneName_);
}

// The object must have a hud. A toggle takes precedence: if both are present, the button's action
// does not run.
void Engine::clickHud(Object& o) {
    if (o.hud->toggle) {
        o.hud->toggle->isOn = !o.hud->toggle->isOn;
        if (o.hud->toggle->mutes && !o.hud->toggle->isOn) startMuted_ = false;  // the player turned sound on
        return;
    }
    // The action is tested because calling an empty std::function throws.
    if (o.hud->button && o.hud->button->enabled && o.hud->button->action) o.hud->button->action();
}

void Engine::applyInput() {
    Object* cover = ads_ ? ads_->covering() : nullptr;
    input_.setBlocked(cover != nullptr);
    input_.beginFrame([this](const std::string& n) { return buttonUsable(n); }, [this, cover](const std::string& n) { clickHud(n, cover); });
    // Escape can arrive both from the blocked keys and through the focus update; the flag lets the
    // advert go back once per frame at most.
    bool backed = false;
    auto back = [&] {
        if (!backed) ads_->back();
        backed = true;
    };
    if (cover)
        for (auto& k : input_.pressedWhileBlocked())
            if (k == Key::Escape) back();
    focus_.update(*this, cover, [this](Object& o) { clickHud(o); }, back);
}

// A step's contacts are queued while it runs and delivered after it: one that
// meets a collider an earlier contact of the step switched off would never have
// happened, so neither side hears of it (a dead enemy is not hit twice). An
// exit still comes: it is what switching off a collider ends.
void Engine::deliver(const Contact& c) {
    if (c.kind != Contact::Kind::TriggerExit && (!c.a->enabled() || !c.b->enabled())) return;
    auto send = [&](Collider* self, Collider* other) {
        Object& o = self->object();
        // Tested anew for each side: if the handlers of the first hide the second's object, the
        // second is not told.
        if (o.destroyed || !o.activeInHierarchy()) return;
        // Walked by index with the size read each time, because a handler may add a behaviour and
        // so invalidate iterators.
        for (size_t i = 0; i < o.behaviours.size(); ++i) {
            Behaviour* b = o.behaviours[i].get();
            if (!b->started_) continue;
            guard(*b, "a contact handler", [&] {
                switch (c.kind) {
                    case Contact::Kind::TriggerEnter: b->onTriggerEnter(*other); break;
                    case Contact::Kind::TriggerStay: b->onTriggerStay(*other); break;
                    case Contact::Kind::TriggerExit: b->onTriggerExit(*other); break;
                    case Contact::Kind::CollisionEnter: b->onCollisionEnter(*other); break;
                }
            });
        }
    };
    send(c.a, c.b);
    send(c.b, c.a);
}

void Engine::frame(std::optional<double> frameSeconds) {
    double dt = frameSeconds ? *frameSeconds : 1.0 / targetFrameRate_;
    unscaledDelta_ = static_cast<float>(dt);
    // Game time is counted in whole microseconds, and deltaTime_ comes from the same rounded
    // value, so the two agree. A 0.02 s frame at time scale 0.5 adds 10000, half a physics step,
    // while unscaledDelta_ stays 0.02.
    int64_t scaled = micros(dt * timeScale_);
    deltaTime_ = static_cast<float>(scaled / 1e6);
    timeMicros_ += scaled;

    applyInput();  // 1
    if (ads_) ads_->poll();

    // Each phase walks only the objects it concerns, in scene order, as they
    // were when the phase began (lists change only between phases).
    refreshLists();  // 2
    for (Object* o : lists_.starting) {
        if (o->destroyed || !o->activeInHierarchy()) continue;
        for (size_t i = 0; i < o->behaviours.size(); ++i) {
            Behaviour* b = o->behaviours[i].get();
            if (!b->started_) {
                // Set before the call, so an onStart that fails is not run again next frame.
                b->started_ = true;
                guard(*b, "onStart", [&] { b->onStart(); });
            }
        }
    }
    // Starting a behaviour does not move changes_, so the list must be pruned by hand. If a hook
    // did change the scene, the next refresh rebuilds it anyway. Objects skipped as hidden stay
    // listed until they can start.
    if (listsAt_ == changes_) {  // the started ones leave the list
        auto& l = lists_.starting;
        l.erase(std::remove_if(l.begin(), l.end(),
                               [](Object* o) {
                                   return std::all_of(o->behaviours.begin(), o->behaviours.end(), [](auto& b) { return b->started_; });
                               }),
                l.end());
    }

    physicsAccum_ += scaled;  // 3
    int steps = 0;
    while (physicsAccum_ >= kStepMicros && steps < kMaxStepsPerFrame) {
        // Contact handlers of the previous step may have added or removed bodies.
        refreshLists();
        for (const Contact& c : physics_->step(lists_.bodies)) deliver(c);
        physicsAccum_ -= kStepMicros;
        ++steps;
    }
    // Drops the backlog of a stall but keeps less than one step: 150000 runs five steps, leaves
    // 50000 and is cut to 19999. A smaller remainder is kept as it is.
    if (steps == kMaxStepsPerFrame) physicsAccum_ = std::min(physicsAccum_, kStepMicros - 1);

    // Walks one list and calls the hook on behaviours that have the given flag. Those added since
    // the start phase are not started yet and wait for the next frame.
    auto each = [&](std::vector<Object*> Lists::*which, bool Behaviour::*has, auto&& hook) {
        refreshLists();
        for (Object* o : lists_.*which) {
            if (o->destroyed || !o->activeInHierarchy()) continue;
            for (size_t i = 0; i < o->behaviours.size(); ++i) {
                Behaviour& b = *o->behaviours[i];
                if (b.started_ && b.*has) hook(b);
            }
        }
    };
    each(&Lists::updating, &Behaviour::updates_, [this](Behaviour& b) { guard(b, "update", [&] { b.update(); }); });  // 4

    runDue();  // 5
    // Stopped time leaves animators alone, except in the first frame, when they are advanced even
    // by zero.
    if (deltaTime_ > 0 || frameCount_ == 0) {
        std::vector<std::string> calls;
        refreshLists();
        for (Object* o : lists_.animated) {
            // The animator is tested again because a method called for an earlier object may have
            // removed it.
            if (!o->animator || o->destroyed || !o->activeInHierarchy()) continue;
            calls.clear();
            o->animator->advance(deltaTime_, *o, calls);
            // Names are collected first and called after advance() returns, so a method never runs
            // in the middle of it.
            for (auto& m : calls) callOn(*o, m);
        }
    }

    each(&Lists::lateUpdating, &Behaviour::lateUpdates_, [this](Behaviour& b) { guard(b, "lateUpdate", [&] { b.lateUpdate(); }); });  // 6
    refreshLists();
    for (Object* o : lists_.limited)
        if (o->limitX && !o->destroyed) {
            Vec3 p = o->position();
            // Needs x <= y in limitX, as std::clamp requires. With limits 0 and 10, a world x of
            // 12 becomes 10. Hidden objects are limited too.
            float x = std::clamp(p.x, o->limitX->x, o->limitX->y);
            if (x != p.x) o->setPosition({x, p.y, p.z});
        }

    // Taken out first, so that requests made during the destruction below collect in an empty list
    // for the next frame.
    std::vector<PendingDestroy> due = std::move(destroyNowList_);  // 7
    destroyNowList_.clear();
    while (!destroyLater_.empty() && destroyLater_.front().dueAt <= timeMicros_) {
        // The heap keeps the earliest dueAt in front; pop_heap moves that entry to the back, where
        // it can be taken off.
        std::pop_heap(destroyLater_.begin(), destroyLater_.end(), std::greater<>());
        due.push_back(std::move(destroyLater_.back()));
        destroyLater_.pop_back();
    }
    // Immediate and delayed requests are merged in the order they were asked for, not the order
    // they fell due.
    std::sort(due.begin(), due.end(), [](const PendingDestroy& a, const PendingDestroy& b) { return a.asked < b.asked; });
    std::vector<Object*> doomed;
    for (auto& p : due)
        if (p.obj) doomed.push_back(p.obj.get());
    for (Object* o : doomed)
        if (ObjectRef(o)) {
            // Spawned before destroyNow(), while the object's position and template can still be
            // read.
            if (TemplateRef t = o->leaves) spawn(t, o->position());
            destroyNow(o);
        }

    // Loaded after all hooks and destructions, when no list is being walked. The request is
    // cleared first, so one made during the load stays for the next frame.
    if (pendingScene_) {
        std::string name = *pendingScene_;
        pendingScene_.reset();
        std::string err;
        if (!loadSceneNow(name, &err)) loadFailed_ = err;
    }

    input_.endFrame();
    pauseAsked_ = false;
    ++frameCount_;
    // Comes last, so the sound output sees the frame's final state, including a newly loaded
    // scene.
    if (audioOut_) audioOut_->sync(*this);
}

}  // namespace engine
