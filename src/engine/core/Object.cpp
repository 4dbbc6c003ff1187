/*
 * Keeps the object tree linked in both directions and converts between local and world transforms.
 * World values are not stored: each query climbs the parents to the root, so moving a parent shows
 * at once in its children. setPosition() undoes the steps of transformPoint() in reverse order,
 * and the two must stay matched.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Hud.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Positive angles turn x toward y: 90 degrees takes (1, 0) to about (0, 1).
Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Object::Object(Engine& engine) : engine_(engine) {}

Object::~Object() {
    // Children are destroyed with their parent by the engine; only unlink here.
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    for (Object* c : children_) c->parent_ = nullptr;
}

// The new parent must not be this object or one of its descendants, since the walks up the parents
// would then never end.
void Object::setParent(Object* p) {
    if (parent_ == p) return;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = p;
    if (p) p->children_.push_back(this);
}

Object* Object::findChild(const std::string& childName) const {
    for (Object* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

Vec3 Object::transformPoint(Vec3 local) const {
    Vec3 s = lossyScale();
    Vec3 scaled{local.x * s.x, local.y * s.y, local.z * s.z};
    return position() + rotateZ(scaled, rotation().z);
}

void Object::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
    } else {
        Vec3 d = rotateZ(world - parent_->position(), -parent_->rotation().z);
        Vec3 s = parent_->lossyScale();
        // An axis the parent scales to zero cannot be inverted, so its local value becomes 0. With
        // an unrotated parent at x 10 and scale 2, world x 16 gives local x 3.
        localPosition = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
    }
}

void Object::setRotation(Vec3 world) {
    localRotation = parent_ ? world - parent_->rotation() : world;
}

Vec3 Object::lossyScale() const {
    if (!parent_) return localScale;
    Vec3 p = parent_->lossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

void Object::translate(Vec3 delta) {
    setPosition(position() + rotateZ(delta, rotation().z));
}

Behaviour* Object::behaviourNamed(const std::string& className) const {
    for (auto& b : behaviours)
        if (b->className() == className) return b.get();
    return nullptr;
}

}  // namespace engine
