#pragma once
// The one description of a behaviour's scene-set fields and named methods,
// used by the loader, delayed calls, animation events and HUD click actions.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct Template;
using TemplateRef = std::shared_ptr<const Template>;

// A set of physics layers (bit i = layer i).
struct LayerMask {
    uint32_t bits = 0;
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
};

class Fields {
public:
    enum class Kind { Int, Float, Bool, String, Color, Object, Component, Template, LayerMask };

    struct Field {
        std::string name;
        Kind kind;
        void* ptr;
        // For Kind::Component: stores a reference and says whether the object
        // has the component; `what` names it for error messages.
        std::function<bool(Object*)> setComponent;
        std::string what;
        // An object or template field that a placed object may leave unset;
        // all others must be set (the loader refuses the scene otherwise).
        bool optional = false;
    };
    struct Method {
        std::string name;
        std::function<void()> fn;
    };

    void field(const char* name, int& v) { add(name, Kind::Int, &v); }
    void field(const char* name, float& v) { add(name, Kind::Float, &v); }
    void field(const char* name, bool& v) { add(name, Kind::Bool, &v); }
    void field(const char* name, std::string& v) { add(name, Kind::String, &v); }
    void field(const char* name, Color& v) { add(name, Kind::Color, &v); }
    void field(const char* name, ObjectRef& v) { add(name, Kind::Object, &v); }
    void field(const char* name, TemplateRef& v) { add(name, Kind::Template, &v); }
    void field(const char* name, LayerMask& v) { add(name, Kind::LayerMask, &v); }
    template <class T>
    void field(const char* name, Ref<T>& v) {
        Field f{name, Kind::Component, &v, [&v](Object* o) {
                    v = Ref<T>(ObjectRef(o));
                    return o == nullptr || v.get() != nullptr;
                }, componentName<T>(), false};
        fields_.push_back(std::move(f));
    }
    void method(const char* name, std::function<void()> fn) { methods_.push_back({name, std::move(fn)}); }
    // Marks the field of that name as one the scene may leave unset.
    void optional(const char* name) {
        for (auto& f : fields_)
            if (f.name == name) f.optional = true;
    }

    // At most `n` objects of one scene may have this behaviour (the loader
    // refuses more): for those that are costly or meant to be alone.
    void atMostPerScene(int n) { perScene_ = n; }
    int perScene() const { return perScene_; }

    const std::vector<Field>& fields() const { return fields_; }
    std::vector<Method>& methods() { return methods_; }
    const Field* find(const std::string& name) const {
        for (auto& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }

    template <class T> static const char* componentName();

private:
    void add(const char* name, Kind k, void* p) { fields_.push_back({name, k, p, {}, {}, false}); }
    std::vector<Field> fields_;
    std::vector<Method> methods_;
    int perScene_ = 0;  // 0: no limit
};

}  // namespace engine
