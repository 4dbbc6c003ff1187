#pragma once
// The base of every game behaviour and the contract of its hooks.
//
// The frame, in this order (Engine::frame):
//  1. Input: this frame's pressed, released and held states, the axis "Hor",
//     HUD clicks (a click calls its bound method here).
//  2. onStart() of every behaviour that has not had it yet (loaded or spawned
//     since the last frame), so no contact or update reaches a behaviour first.
//  3. Physics: each fixed step of 0.02 s of scaled time that is due. Objects moved
//     by position are pushed into their bodies, Box2D steps, bodies are pulled
//     back; then the step's contacts are delivered to both objects:
//     onTriggerEnter / onTriggerStay / onTriggerExit / onCollisionEnter.
//     A contact whose collider was switched off by an earlier contact of the
//     same step reaches neither side (exits still do).
//  4. update(), in scene order.
//  5. Timed sequences whose wait has ended resume; then delayed and repeating
//     calls that are due run. Then the animators advance (their events call
//     methods by name, their tracks show and hide children).
//  6. lateUpdate().
//  7. Destruction that is due; then a scene load requested during the frame
//     (the last request wins): every object not kept on load goes, the new
//     scene is built and onLoad() runs for its objects.
//
// Hidden objects (not active in the hierarchy) get no onStart, updates or
// contacts until they are shown. At time scale 0 steps 3 and 5 stand still.
// Hooks may spawn and destroy objects freely: spawned objects join at the next
// frame, destruction happens in step 7.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {

struct Collider;
struct Template;
struct LayerMask;
class Fields;

class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual const char* className() const = 0;

    // Declares the fields a scene may set and the methods callable by name
    // (delayed calls, animation events, HUD click actions). Called once per
    // instance; must only register, never act.
    virtual void describe(Fields&) {}

    // When the object's scene is built, or at once for a spawned copy.
    virtual void onLoad() {}
    // Before the behaviour's first frame update.
    virtual void onStart() {}
    // A behaviour without its own update or lateUpdate is seen to have none on
    // the first call and is not called again.
    virtual void update() { updates_ = false; hooksChanged(); }
    virtual void lateUpdate() { lateUpdates_ = false; hooksChanged(); }
    // `other` is the collider of the other object in the contact.
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onCollisionEnter(Collider& other) {}

    Object& object() const { return *object_; }
    Engine& engine() const { return object_->engine(); }

    // Runs a timed sequence owned by this object until its first wait.
    void start(Sequence s);
    // Calls by method name: once after `delay`, or first after `delay` then every `period`.
    void invoke(const std::string& method, double delay);
    void invokeRepeating(const std::string& method, double delay, double period);
    void cancelInvoke(const std::string& method);
    // Calls a method registered in describe(); false if there is none by that name.
    bool call(const std::string& method);
    bool hasMethod(const std::string& method) const;

    bool started() const { return started_; }

private:
    friend class Engine;
    struct Method {
        std::string name;
        std::function<void()> fn;
    };
    void hooksChanged();
    Object* object_ = nullptr;
    bool started_ = false;
    bool updates_ = true, lateUpdates_ = true;
    bool reportedMissing_ = false;
    std::vector<Method> methods_;
};

#define TI_BEHAVIOUR(Name) \
public:                    \
    const char* className() const override { return #Name; }

}  // namespace engine
