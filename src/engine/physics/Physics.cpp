#include "engine/physics/Physics.h"

#include "engine/physics/SensorOverlap.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__GLIBC__)
#include <dlfcn.h>
#endif

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

// True if one object is above the other in the hierarchy, at any depth. Siblings are not related
// and may collide.
bool related(const Object* a, const Object* b) {
    for (const Object* p = a->parent(); p; p = p->parent())
        if (p == b) return true;
    for (const Object* p = b->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}
}  // namespace

struct Physics::Impl : b2ContactListener, b2ContactFilter {
    b2World world{b2Vec2(0, -40)};
    std::string layerNames[32];
    // Bit y of matrix[x] says whether layers x and y collide. setLayersCollide writes both halves,
    // so reading one is enough.
    uint32_t matrix[32];
    std::set<std::pair<const Collider*, const Collider*>> ignored;
    std::vector<Contact> queued;
    std::vector<Object*> movers;  // this step's bodies that physics itself may move
    // True while remove destroys a body, so that the callbacks queue nothing for it.
    bool removing = false;

    Impl() {
        std::fill(std::begin(matrix), std::end(matrix), 0xFFFFFFFFu);
        layerNames[0] = "Default";
        world.SetContactListener(this);
        world.SetContactFilter(this);
        // Box2D would walk every body after each step to zero its force; a
        // force is rare (a shot's launch), so step() clears only after one.
        world.SetAutoClearForces(false);
    }

    // Orders the pair by address, so that (a, b) and (b, a) find the same entry in ignored.
    static std::pair<const Collider*, const Collider*> key(const Collider* a, const Collider* b) {
        return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    }

    // Box2D asks when two boxes first come close and keeps the answer while the contact lasts. A
    // change to a flag, layer or ignored pair therefore reaches existing contacts only after
    // Refilter. Triggers are filtered here too.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider* a = colliderOf(fa);
        Collider* b = colliderOf(fb);
        if (!a->enabled() || !b->enabled()) return false;
        if (!(matrix[a->owner->layer] >> b->owner->layer & 1u)) return false;
        if (ignored.count(key(a, b))) return false;
        return !related(a->owner, b->owner);
    }

    // Queued because the world is locked during callbacks and bodies cannot be created or
    // destroyed. One sensor is enough to make the pair a trigger.
    void BeginContact(b2Contact* c) override {
        if (removing) return;
        Collider* a = colliderOf(c->GetFixtureA());
        Collider* b = colliderOf(c->GetFixtureB());
        bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        queued.push_back({trigger ? Contact::Kind::TriggerEnter : Contact::Kind::CollisionEnter, a, b});
    }
    // Only triggers report an end; solid pairs queue no exit event.
    void EndContact(b2Contact* c) override {
        if (removing) return;
        bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        if (!trigger) return;
        queued.push_back({Contact::Kind::TriggerExit, colliderOf(c->GetFixtureA()), colliderOf(c->GetFixtureB())});
    }
};

// ---- Body ----

Vec2 Body::velocity() const {
    if (!b2) return velocity_;
    b2Vec2 v = b2->GetLinearVelocity();
    return {v.x, v.y};
}
// Stored as well as applied, since add takes the starting velocity from velocity_.
void Body::setVelocity(Vec2 v) {
    velocity_ = v;
    if (b2) b2->SetLinearVelocity(b2Vec2(v.x, v.y));
}
void Body::setGravityScale(float g) {
    gravityScale_ = g;
    if (b2) b2->SetGravityScale(g);
}
// Forces add up until the next step applies the sum once and clears it: two calls of 5 push with
// 10.
void Body::addForce(Vec2 f) {
    pendingForce = {pendingForce.x + f.x, pendingForce.y + f.y};
    hasPendingForce = true;
}

// ---- Collider ----

void Collider::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Makes Box2D ask ShouldCollide again; without it pairs already touching would go on touching.
    for (b2Fixture* f : fixtures) f->Refilter();
}

Bounds Collider::bounds() const {
    if (!fixtures.empty()) {
        // From the shapes where the body is now: the fixtures' own boxes are
        // swept over the last step.
        b2AABB box{b2Vec2(0, 0), b2Vec2(0, 0)};  // set from the first part; zeros only quiet the compiler
        bool first = true;
        for (b2Fixture* f : fixtures) {
            const b2Transform& at = f->GetBody()->GetTransform();
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                b2AABB part;
                f->GetShape()->ComputeAABB(&part, at, i);
                if (first) box = part, first = false;
                else box.Combine(part);
            }
        }
        return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
    }
    // Without fixtures the box comes from the object's transform. A circle takes the larger scale,
    // as in addShape; a box 2 wide at scale 3 reaches 3 to each side.
    Vec3 s = owner->lossyScale();
    Vec3 c = owner->transformPoint({offset.x, offset.y, 0});
    float hx = 0, hy = 0;
    if (shape == Shape::Circle) hx = hy = radius * std::max(std::abs(s.x), std::abs(s.y));
    else { hx = size.x * std::abs(s.x) / 2; hy = size.y * std::abs(s.y) / 2; }
    return {{c.x - hx, c.y - hy}, {c.x + hx, c.y + hy}};
}

// ---- Physics ----

Physics::Physics() : impl_(std::make_unique<Impl>()) {}
Physics::~Physics() = default;

void Physics::setGravity(Vec2 g) { impl_->world.SetGravity(b2Vec2(g.x, g.y)); }
Vec2 Physics::gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void Physics::setLayerName(int layer, const std::string& name) { impl_->layerNames[layer] = name; }
int Physics::layerIndex(const std::string& name) const {
    for (int i = 0; i < 32; ++i)
        if (impl_->layerNames[i] == name) return i;
    return -1;
}
const std::string& Physics::layerName(int layer) const { return impl_->layerNames[layer]; }
void Physics::setLayersCollide(int a, int b, bool collide) {
    auto set = [&](int x, int y) {
        if (collide) impl_->matrix[x] |= 1u << y;
        else impl_->matrix[x] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
}
bool Physics::layersCollide(int a, int b) const { return impl_->matrix[a] >> b & 1u; }

namespace {
// Queries do not pass through ShouldCollide, so they test the enabled flag, activity and layer
// themselves.
bool usable(const Collider* c, LayerMask mask) {
    return c->enabled() && c->owner->activeInHierarchy() && mask.contains(c->owner->layer);
}
}  // namespace

// The small box finds candidates and TestPoint decides. The first match ends the search, so among
// overlapping colliders the choice is not ordered. Chains have no inside and are not found.
Collider* Physics::overlapPoint(Vec2 p, LayerMask mask) const {
    struct Query : b2QueryCallback {
        b2Vec2 p;
        LayerMask mask;
        Collider* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider* c = colliderOf(f);
            if (usable(c, mask) && f->GetBody()->IsEnabled() && f->TestPoint(p)) {
                found = c;
                return false;
            }
            return true;
        }
    } q;
    q.p = b2Vec2(p.x, p.y);
    q.mask = mask;
    b2AABB box;
    box.lowerBound = b2Vec2(p.x - 0.001f, p.y - 0.001f);
    box.upperBound = b2Vec2(p.x + 0.001f, p.y + 0.001f);
    impl_->world.QueryAABB(&q, box);
    return q.found;
}

// dir may have any length but zero; distance is in world units. Triggers can be hit too.
std::optional<Physics::RayHit> Physics::raycast(Vec2 origin, Vec2 dir, float distance, LayerMask mask) const {
    float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (len == 0 || distance <= 0) return std::nullopt;
    struct Cast : b2RayCastCallback {
        LayerMask mask;
        std::optional<RayHit> hit;
        float distance;
        float ReportFixture(b2Fixture* f, const b2Vec2& pt, const b2Vec2& n, float fraction) override {
            Collider* c = colliderOf(f);
            // -1 tells Box2D to ignore this fixture and go on.
            if (!usable(c, mask) || !f->GetBody()->IsEnabled()) return -1;
            hit = RayHit{c, {pt.x, pt.y}, {n.x, n.y}, fraction * distance};
            // Returning the fraction shortens the ray to this hit, so later reports are nearer and
            // the last one stored is the nearest.
            return fraction;
        }
    } cast;
    cast.mask = mask;
    cast.distance = distance;
    b2Vec2 a(origin.x, origin.y);
    // For dir 3, 4 and distance 10 the length is 5, so the ray ends at 6, 8 from the origin.
    b2Vec2 b(origin.x + dir.x / len * distance, origin.y + dir.y / len * distance);
    impl_->world.RayCast(&cast, a, b);
    return cast.hit;
}

void Physics::ignoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) return;
    if (ignore) impl_->ignored.insert(Impl::key(a, b));
    else impl_->ignored.erase(Impl::key(a, b));
    refilter(*a);
    refilter(*b);
}
bool Physics::ignoring(const Collider* a, const Collider* b) const { return impl_->ignored.count(Impl::key(a, b)) > 0; }

void Physics::refilter(Collider& c) {
    for (b2Fixture* f : c.fixtures) f->Refilter();
}

namespace {
constexpr float kMaxExtent = 1e5f;  // world units; far beyond any level

std::vector<b2Vec2> scaledPoints(const Collider& c, Vec3 scale) {
    std::vector<b2Vec2> pts;
    for (Vec2 p : c.points) pts.emplace_back(p.x * scale.x, p.y * scale.y);
    return pts;
}

// Positive when o, a, b turn left, 0 when they lie in a line.
float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Twice the area of the convex hull of the points that stay apart once the
// physics engine welds those closer than half a slop; 0 for fewer than 3.
float hullArea(std::vector<b2Vec2> pts) {
    std::vector<b2Vec2> apart;
    const float weld = 0.5f * b2_linearSlop;
    for (b2Vec2 p : pts) {
        bool unique = true;
        for (b2Vec2 q : apart) unique = unique && b2DistanceSquared(p, q) >= weld * weld;
        if (unique) apart.push_back(p);
    }
    if (apart.size() < 3) return 0;
    std::sort(apart.begin(), apart.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<b2Vec2> hull(2 * apart.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < apart.size(); ++i) {  // lower, then upper chain
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], apart[i]) <= 0) --k;
        hull[k++] = apart[i];
    }
    // Runs back from the last point but one. lower keeps this pass from removing points of the
    // lower chain, and i is tested before it drops because it is unsigned.
    for (std::size_t i = apart.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], apart[i]) <= 0) --k;
        hull[k++] = apart[i];
    }
    if (k < 4) return 0;  // the first point closes the hull
    float area = 0;
    // Sums the cross products of neighbouring corners, which gives 2 for a square of side 1.
    for (std::size_t i = 0; i + 1 < k; ++i) area += hull[i].x * hull[i + 1].y - hull[i + 1].x * hull[i].y;
    return area;
}
}  // namespace

// Returns an empty text for a usable shape, otherwise the rest of a sentence about it. addShape
// relies on it to keep out shapes that would trip Box2D's assertions.
std::string Physics::shapeProblem(const Collider& c, Vec3 scale) {
    // A NaN fails this comparison and is refused with the too large values; the radius test below
    // is negated for the same reason.
    auto within = [](float v) { return std::abs(v) <= kMaxExtent; };
    if (!within(c.offset.x * scale.x) || !within(c.offset.y * scale.y)) return "is placed too far from its object";
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    switch (c.shape) {
        case Collider::Shape::Box:
            if (!within(c.size.x * sx) || !within(c.size.y * sy)) return "is too large";
            return "";
        case Collider::Shape::Circle:
            if (!(c.radius >= 0) || !within(c.radius * std::max(sx, sy))) return "needs a radius from 0 to 100000";
            return "";
        case Collider::Shape::Polygon: {
            if (c.points.size() < 3 || c.points.size() > b2_maxPolygonVertices) return "needs 3 to 8 points";
            auto pts = scaledPoints(c, scale);
            for (b2Vec2 p : pts)
                if (!within(p.x) || !within(p.y)) return "has a point too far out";
            // Well above the engine's own limit, so that its hull agrees.
            if (hullArea(pts) <= 1e-5f) return "has no area at this scale (its points are too close or in a line)";
            return "";
        }
        case Collider::Shape::Chain: {
            if (c.points.size() < (c.loop ? 3u : 2u)) return c.loop ? "a loop needs 3 points or more" : "needs 2 points or more";
            auto pts = scaledPoints(c, scale);
            for (std::size_t i = 0; i < pts.size(); ++i) {
                if (!within(pts[i].x) || !within(pts[i].y)) return "has a point too far out";
                bool closing = i + 1 == pts.size();
                if (closing && !c.loop) break;
                const b2Vec2 next = pts[closing ? 0 : i + 1];
                // Box2D asserts on neighbours within one slop; twice the squared slop leaves a
                // margin, about 1.41 slops apart.
                if (b2DistanceSquared(pts[i], next) <= 2 * b2_linearSlop * b2_linearSlop)
                    return "has two neighbouring points closer than the physics engine allows";
            }
            return "";
        }
    }
    return "";
}

namespace {
void addShape(b2Body* body, Collider& c, Vec3 scale) {
    // The loader refuses such shapes; one scaled badly at run time is left out
    // rather than stopping the program.
    if (!Physics::shapeProblem(c, scale).empty()) return;
    b2FixtureDef fd;
    fd.isSensor = c.isTrigger;
    fd.friction = c.friction;
    fd.restitution = c.restitution;
    // A placeholder that gives mass in proportion to area; add then scales it to the body's mass.
    fd.density = 1;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    float sx = scale.x, sy = scale.y;
    b2Vec2 off(c.offset.x * sx, c.offset.y * sy);
    // CreateFixture copies the shape, so s may go out of scope afterwards.
    auto build = [&](b2Shape& shape) {
        fd.shape = &shape;
        c.fixtures.push_back(body->CreateFixture(&fd));
    };
    switch (c.shape) {
        case Collider::Shape::Box: {
            b2PolygonShape s;
            // The minimum half size keeps a flat box a valid polygon.
            s.SetAsBox(std::max(0.005f, c.size.x * std::abs(sx) / 2), std::max(0.005f, c.size.y * std::abs(sy) / 2), off, 0);
            build(s);
            break;
        }
        case Collider::Shape::Circle: {
            b2CircleShape s;
            s.m_p = off;
            s.m_radius = c.radius * std::max(std::abs(sx), std::abs(sy));
            build(s);
            break;
        }
        case Collider::Shape::Polygon: {
            std::vector<b2Vec2> pts = scaledPoints(c, scale);
            b2PolygonShape s;  // Set takes the convex hull, so a mirrored outline is fine
            s.Set(pts.data(), static_cast<int>(std::min<size_t>(pts.size(), b2_maxPolygonVertices)));
            build(s);
            break;
        }
        case Collider::Shape::Chain: {
            std::vector<b2Vec2> pts = scaledPoints(c, scale);
            b2ChainShape s;
            // Box2D wants a neighbour point beyond each end of an open chain; the end points
            // themselves are passed.
            if (c.loop) s.CreateLoop(pts.data(), static_cast<int>(pts.size()));
            else s.CreateChain(pts.data(), static_cast<int>(pts.size()), pts.front(), pts.back());
            build(s);
            break;
        }
    }
}
}  // namespace

void Physics::add(Object& o) {
    if (o.colliders.empty() && !o.body) return;
    if (!o.body) {
        // Colliders without a body: a solid scenery piece stays put; a trigger-only
        // object follows its transform so it meets static ground and zones too.
        o.body = std::make_unique<Body>();
        o.body->implicit = true;
        bool allTriggers = std::all_of(o.colliders.begin(), o.colliders.end(), [](auto& c) { return c->isTrigger; });
        o.body->type = allTriggers ? Body::Type::Dynamic : Body::Type::Static;
        o.body->setInitialGravityScale(0);
    }
    Body& b = *o.body;
    ++changes_;
    Vec3 pos = o.position();
    b2BodyDef bd;
    bd.type = b.type == Body::Type::Static ? b2_staticBody : b.type == Body::Type::Kinematic ? b2_kinematicBody : b2_dynamicBody;
    bd.position = b2Vec2(pos.x, pos.y);
    bd.angle = o.rotation().z * kDegToRad;
    bd.fixedRotation = b.fixedRotation;
    bd.linearDamping = b.linearDamping;
    bd.bullet = b.continuous;
    bd.gravityScale = b.gravityScale();
    bd.linearVelocity = b2Vec2(b.velocity_.x, b.velocity_.y);
    bd.userData.pointer = reinterpret_cast<uintptr_t>(&o);
    bd.enabled = o.activeInHierarchy();
    b.enabled = bd.enabled;
    b.b2 = impl_->world.CreateBody(&bd);
    Vec3 scale = o.lossyScale();
    for (auto& c : o.colliders) {
        // Set before the fixtures exist, because ShouldCollide and the queries read the owner's
        // layer and parents.
        c->owner = &o;
        addShape(b.b2, *c, scale);
    }
    if (b.type == Body::Type::Dynamic) {
        b2MassData md;
        b.b2->GetMassData(&md);
        float mass = b.implicit ? 1.0f : b.mass;
        // Mass and inertia scale together: mass 4 from the area and a wanted 10 multiply both by
        // 2.5. Zero is skipped, as with chains alone, which have no area.
        if (md.mass > 0 && mass > 0) {
            md.I *= mass / md.mass;
            md.mass = mass;
            b.b2->SetMassData(&md);
        }
    }
    b.syncedPosition = pos;
    b.syncedAngle = o.rotation().z;
}

void Physics::remove(Object& o) {
    if (!o.body || !o.body->b2) return;
    ++changes_;
    auto& q = impl_->queued;
    // Queued contacts hold collider pointers that may soon be freed, so those of this object are
    // dropped.
    q.erase(std::remove_if(q.begin(), q.end(), [&](const Contact& c) { return &c.a->object() == &o || &c.b->object() == &o; }),
            q.end());
    // A new collider could get the same address and inherit the ignored pair.
    for (auto it = impl_->ignored.begin(); it != impl_->ignored.end();)
        it = (&it->first->object() == &o || &it->second->object() == &o) ? impl_->ignored.erase(it) : std::next(it);
    // DestroyBody calls EndContact for touching pairs, which would queue an exit for the object
    // being removed.
    impl_->removing = true;
    impl_->world.DestroyBody(o.body->b2);
    impl_->removing = false;
    o.body->b2 = nullptr;
    for (auto& c : o.colliders) c->fixtures.clear();
}

void Physics::stepWorldOnly() { impl_->world.Step(kStep, 8, 3); }

int Physics::bodyCount() const { return impl_->world.GetBodyCount(); }

std::vector<Contact> Physics::step(const std::vector<Object*>& objects) {
    auto& movers = impl_->movers;
    movers.clear();
    bool pushed = false;
    for (Object* o : objects) {
        Body& b = *o->body;
        bool on = o->activeInHierarchy();
        if (b.enabled != on) b.b2->SetEnabled(b.enabled = on);
        if (on && !b.implicit && b.type != Body::Type::Static) movers.push_back(o);
        Vec3 pos = o->position();
        float angle = o->rotation().z;
        if (!(pos == b.syncedPosition) || angle != b.syncedAngle) {
            b.b2->SetTransform(b2Vec2(pos.x, pos.y), angle * kDegToRad);
            b.b2->SetAwake(true);
            b.syncedPosition = pos;
            b.syncedAngle = angle;
        }
        if (b.freezeX) b.b2->SetLinearVelocity(b2Vec2(0, b.b2->GetLinearVelocity().y));
        if (b.hasPendingForce) {
            b.b2->ApplyForceToCenter(b2Vec2(b.pendingForce.x, b.pendingForce.y), true);
            pushed = true;
            b.pendingForce = {};
            b.hasPendingForce = false;
        }
    }
    impl_->world.Step(kStep, 8, 3);
    if (pushed) impl_->world.ClearForces();
    for (Object* o : movers) {
        Body& b = *o->body;
        if (b.freezeX) b.b2->SetLinearVelocity(b2Vec2(0, b.b2->GetLinearVelocity().y));
        b2Vec2 p = b.b2->GetPosition();
        // Only what moved is written back: a resting body leaves its object
        // (and the object's children) untouched.
        if (p.x == b.syncedPosition.x && p.y == b.syncedPosition.y &&
            (b.fixedRotation || b.b2->GetAngle() / kDegToRad == b.syncedAngle))
            continue;
        Vec3 pos = o->position();
        pos.x = p.x;
        pos.y = p.y;
        o->setPosition(pos);
        if (!b.fixedRotation) {
            Vec3 r = o->rotation();
            r.z = b.b2->GetAngle() / kDegToRad;
            o->setRotation(r);
        }
        b.syncedPosition = o->position();
        b.syncedAngle = o->rotation().z;
    }
    std::vector<Contact> out;
    out.swap(impl_->queued);
    size_t began = out.size();
    for (b2Contact* c = impl_->world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !(c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())) continue;
        Collider* a = colliderOf(c->GetFixtureA());
        Collider* b = colliderOf(c->GetFixtureB());
        bool isNew = std::any_of(out.begin(), out.begin() + began, [&](const Contact& e) {
            return e.kind == Contact::Kind::TriggerEnter && ((e.a == a && e.b == b) || (e.a == b && e.b == a));
        });
        if (!isNew) out.push_back({Contact::Kind::TriggerStay, a, b});
    }
    return out;
}

}  // namespace engine

// Box2D times the parts of every step for a profile the game never reads,
// reading the clock a few times per body island: a fifth of a busy level's
// frame. These definitions stand in for its timer: a shared Box2D calls it
// through the symbol table, and a static one then leaves its own unlinked.
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

// Box2D asks this of every trigger pair near each other, every step, by its
// general distance search: a third of a busy level's physics. Plain cases are
// answered directly (the same answer: see plainOverlap); the rest as Box2D
// does. Weak, so that a static Box2D keeps its own.
__attribute__((weak)) bool b2TestOverlap(const b2Shape* shapeA, int32 indexA, const b2Shape* shapeB, int32 indexB,
                                         const b2Transform& xfA, const b2Transform& xfB) {
    if (auto plain = engine::plainOverlap(shapeA, indexA, shapeB, indexB, xfA, xfB)) return *plain;
    return engine::searchedOverlap(shapeA, indexA, shapeB, indexB, xfA, xfB);
}

#if defined(__GLIBC__)
// Box2D turns every awake body's angle into a rotation two or three times a
// step, mostly the same few angles (0, the shots' quarter turn): a twentieth
// of a busy level's frame in libm. Answers are remembered per thread by the
// angle's exact bits (so -0 and +0 stay apart), in a few slots picked by those
// bits so that one-off angles seldom push the common ones out; the rest come
// from libm itself, so every result is the one libm gives.
extern "C" void sincosf(float x, float* s, float* c) noexcept {
    struct Entry {
        uint32_t bits = 0;
        float s = 0.0f, c = 1.0f;  // sincosf(+0) is exactly (+0, 1)
    };
    using Fn = void (*)(float, float*, float*);
    static const Fn libm = [] {
        Fn f = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "sincosf"));
        return f ? f : +[](float a, float* sa, float* ca) {  // not reached with glibc; apart so they are not merged back into a call here
            float (*volatile sine)(float) = sinf, (*volatile cosine)(float) = cosf;
            *sa = sine(a);
            *ca = cosine(a);
        };
    }();
    thread_local Entry seen[8];
    uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    if ((bits & 0x7f800000u) == 0x7f800000u) return libm(x, s, c);  // inf and NaN: libm reports the domain error
    Entry& e = seen[(bits * 0x9E3779B1u) >> 29];
    if (e.bits != bits) {
        libm(x, &e.s, &e.c);
        e.bits = bits;
    }
    *s = e.s;
    *c = e.c;
}
#endif
