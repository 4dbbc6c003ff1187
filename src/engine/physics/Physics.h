#pragma once
// 2D physics on Box2D 2.4: bodies, colliders, 32 layers with a collision
// matrix, point queries, ray casts and contacts delivered after each step.
// Length unit: world units (metres to Box2D); velocities in units per second.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2Body;
class b2Fixture;

namespace engine {

struct Body {
    enum class Type { Static, Kinematic, Dynamic };
    Type type = Type::Dynamic;
    float mass = 1;  // kg; the shapes' densities are scaled to give it (dynamic only)
    bool fixedRotation = true;
    float linearDamping = 0;
    bool continuous = false;  // fast movers (bullets)
    // Physics never moves it sideways (a hero moved by position): its x velocity
    // is held at 0, moves by position still apply.
    bool freezeX = false;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float g);
    // A force applied once: it acts during the next physics step only.
    void addForce(Vec2 force);

    void setInitialGravityScale(float g) { gravityScale_ = g; }

    // Engine side.
    b2Body* b2 = nullptr;
    bool implicit = false;  // made by the engine for an object with colliders and no body
    bool enabled = true;    // as last given to the world
    Vec3 syncedPosition;
    float syncedAngle = 0;
    Vec2 pendingForce;
    bool hasPendingForce = false;
    Vec2 velocity_;  // kept while the body is not in the world

private:
    float gravityScale_ = 1;
};

struct Collider {
    enum class Shape { Box, Circle, Polygon, Chain };
    Shape shape = Shape::Box;
    Vec2 offset;              // local, before the object's scale
    Vec2 size{1, 1};          // box
    float radius = 0.5f;      // circle
    std::vector<Vec2> points; // polygon or chain, local
    bool loop = false;        // chain
    bool isTrigger = false;
    float friction = 0.4f;
    float restitution = 0;
    bool fitToObject = false;  // scene rectangles size the box (loader)

    Object& object() const { return *owner; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // World-space bounds of the collider's shape.
    Bounds bounds() const;

    // Engine side.
    Object* owner = nullptr;
    std::vector<b2Fixture*> fixtures;
    bool enabled_ = true;
};

template <> inline Body* componentOf<Body>(Object& o) { return o.body.get(); }
template <> inline Collider* componentOf<Collider>(Object& o) { return o.firstCollider(); }
template <> inline const char* Fields::componentName<Body>() { return "physics body"; }
template <> inline const char* Fields::componentName<Collider>() { return "collider"; }

struct Contact {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    Kind kind;
    Collider* a;
    Collider* b;
};

class Physics {
public:
    static constexpr float kStep = 0.02f;  // seconds of scaled time per step

    // Why the physics engine cannot take this collider at this scale (it
    // would stop the program on it), or empty when it can.
    static std::string shapeProblem(const Collider& c, Vec3 scale);

    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void setGravity(Vec2 g);
    Vec2 gravity() const;

    // Layers: names for scenes and masks; all pairs collide unless told otherwise.
    void setLayerName(int layer, const std::string& name);
    int layerIndex(const std::string& name) const;  // -1 if unknown
    const std::string& layerName(int layer) const;
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    // First enabled collider on the mask's layers that covers the point.
    Collider* overlapPoint(Vec2 p, LayerMask mask) const;
    struct RayHit {
        Collider* collider;
        Vec2 point;
        Vec2 normal;
        float distance;
    };
    std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const;
    // The two colliders pass through each other from now on (or again collide).
    void ignoreCollision(Collider* a, Collider* b, bool ignore = true);
    bool ignoring(const Collider* a, const Collider* b) const;

    // Engine side: bodies join and leave with their objects.
    void add(Object& o);
    void remove(Object& o);
    // One step: push moved objects, step, pull bodies; returns the step's contacts.
    std::vector<Contact> step(const std::vector<Object*>& bodies);
    void refilter(Collider& c);
    // Steps the world alone, without syncing or contacts: the bare cost, for benchmarks.
    void stepWorldOnly();
    int bodyCount() const;
    // Counts bodies made and removed: the engine's list of bodies follows it.
    uint64_t changes() const { return changes_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    uint64_t changes_ = 0;
};

}  // namespace engine
