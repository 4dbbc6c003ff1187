#pragma once
// Scene objects: name, tag, layer, visibility, hierarchy, transform, the
// components the engine knows and the behaviours of the game.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Template;
using TemplateRef = std::shared_ptr<const Template>;

class Engine;
class Behaviour;
struct Sprite;
struct TextMesh;
struct Camera;
struct AudioSource;
struct Body;
struct Collider;
class Animator;
struct HudElement;
struct HudText;
struct HudImage;
struct HudButton;
struct HudToggle;
struct VirtualControl;
struct TileLayer;

class Object;

// A checked handle: reads as empty once its object has been destroyed.
// Thrown on using an empty handle. Behaviours trust what the scene gives
// them; the engine ends that one hook for the frame instead of crashing.
struct MissingObject : std::logic_error {
    MissingObject() : std::logic_error("uses an object that is not there") {}
};

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Object* o);  // NOLINT: handles are made from plain pointers everywhere
    Object* get() const;
    Object* operator->() const { return &**this; }
    Object& operator*() const {
        Object* o = get();
        if (!o) throw MissingObject();
        return *o;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return get() == o.get(); }

private:
    std::weak_ptr<Object> ptr_;
};

// A handle to a component of another object (a HUD text, an animator, ...),
// resolved through the object so that it too reads as empty after destruction.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(ObjectRef o) : obj_(o) {}
    T* get() const;
    T* operator->() const {
        T* t = get();
        if (!t) throw MissingObject();
        return t;
    }
    explicit operator bool() const { return get() != nullptr; }
    Object* object() const { return obj_.get(); }

private:
    ObjectRef obj_;
};

class Object : public std::enable_shared_from_this<Object> {
    // What every frame reads of every object comes first, close together.
    Object* parent_ = nullptr;
    bool active_ = true;

public:
    bool destroyed = false;  // destruction is due at the end of the frame

    explicit Object(Engine& engine);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Engine& engine() const { return engine_; }

    // Visibility. A hidden object is not drawn, its behaviours get no updates
    // and its colliders take no part in physics; the same holds for its children.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const {
        for (const Object* o = this; o; o = o->parent_)
            if (!o->active_) return false;
        return true;
    }
    void setActive(bool on) { active_ = on; }

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    void setParent(Object* p);  // keeps the local transform
    Object* findChild(const std::string& childName) const;

    // Transform. Local values are relative to the parent; rotation angles are
    // degrees, only z turns a 2D object.
    Vec3 localPosition;
    Vec3 localRotation;
    Vec3 localScale{1, 1, 1};

    Vec3 position() const { return parent_ ? parent_->transformPoint(localPosition) : localPosition; }  // world
    void setPosition(Vec3 world);
    // World rotation angles (sum along the parents).
    Vec3 rotation() const { return parent_ ? parent_->rotation() + localRotation : localRotation; }
    void setRotation(Vec3 world);
    Vec3 lossyScale() const;
    // Moves along the object's own axes: its rotation applies, its scale does not.
    void translate(Vec3 delta);
    // Maps a point from this object's local space to world space.
    Vec3 transformPoint(Vec3 local) const;

    // Survives scene loads (the progress store, the advert controller).
    bool keepOnLoad = false;

    // Components; empty when the object has none.
    std::unique_ptr<Body> body;
    std::unique_ptr<Animator> animator;
    std::unique_ptr<Sprite> sprite;
    std::unique_ptr<TextMesh> text;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<AudioSource> audio;
    std::vector<std::unique_ptr<Collider>> colliders;
    std::unique_ptr<HudElement> hud;
    std::unique_ptr<VirtualControl> control;
    std::unique_ptr<TileLayer> tiles;
    // Scene data that keeps the object's world x within [x, y] at the end of
    // each frame's updates (a walker's or a camera's edge of the map).
    std::optional<Vec2> limitX;
    TemplateRef leaves;  // spawned at its place when destroyed in play, not when its scene goes

    std::string name;
    std::string tag;
    int layer = 0;  // physics layer 0..31
    int id = 0;     // the scene file's object id, 0 for spawned copies

    std::vector<std::unique_ptr<Behaviour>> behaviours;
    template <class B>
    B* behaviour() const {
        for (auto& b : behaviours)
            if (auto* p = dynamic_cast<B*>(b.get())) return p;
        return nullptr;
    }
    Behaviour* behaviourNamed(const std::string& className) const;

    Collider* firstCollider() const { return colliders.empty() ? nullptr : colliders.front().get(); }

private:
    friend class Engine;
    Engine& engine_;
    std::vector<Object*> children_;
    bool destroyAsked_ = false;  // a destroy request waits; later ones are ignored
};

inline ObjectRef::ObjectRef(Object* o) {
    if (o) ptr_ = o->weak_from_this();
}
inline Object* ObjectRef::get() const {
    auto p = ptr_.lock();
    return p ? p.get() : nullptr;
}

// Which component of an object a Ref<T> reads.
template <class T> T* componentOf(Object& o);
template <> inline Object* componentOf<Object>(Object& o) { return &o; }

template <class T>
T* Ref<T>::get() const {
    Object* o = obj_.get();
    return o ? componentOf<T>(*o) : nullptr;
}

}  // namespace engine
